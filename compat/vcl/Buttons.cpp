#include "compat/vcl/Buttons.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControlImpl<QToolButton>(AOwner)
{
    setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 23, 22);
    QObject::connect(this, &QToolButton::clicked, this, [this] { ExecuterProtege([this] { ClicUtilisateur(); }); });
}

void TSpeedButton::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setText(ACaption);
}

template <class F>
void TSpeedButton::PourLeGroupe(F AFaire)
{
    if (FGroupIndex == 0 || !Parent())
        return;
    for (Integer i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i)); b && b != this && b->FGroupIndex == FGroupIndex)
            AFaire(b);
}

void TSpeedButton::MontrerEtat()
{
    // Qt toggles a checkable button on every click: the state shown is ours.
    setCheckable(FGroupIndex != 0);
    setChecked(FDown);
}

void TSpeedButton::SetGroupIndex(Integer AValeur)
{
    if (AValeur == FGroupIndex)
        return;
    FGroupIndex = AValeur;
    if (FGroupIndex == 0)
        FDown = false;
    MontrerEtat();
}

void TSpeedButton::SetAllowAllUp(bool AValeur)
{
    FAllowAllUp = AValeur;
    PourLeGroupe([AValeur](TSpeedButton* b) { b->FAllowAllUp = AValeur; });
}

void TSpeedButton::SetDown(bool AValeur)
{
    if (FGroupIndex == 0)
        AValeur = false;
    if (AValeur == FDown)
        return;
    if (FDown && !FAllowAllUp)
        return;
    FDown = AValeur;
    MontrerEtat();
    if (FDown)
        PourLeGroupe([](TSpeedButton* b) {
            b->FDown = false;
            b->MontrerEtat();
        });
}

void TSpeedButton::ClicUtilisateur()
{
    if (FGroupIndex != 0) {
        if (!FDown) {
            SetDown(true);
        } else if (FAllowAllUp) {
            FDown = false;
        }
    }
    MontrerEtat();
    Click();
}
