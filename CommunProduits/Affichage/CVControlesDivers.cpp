#include "CommunProduits/Affichage/CVControlesDivers.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Format.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

void Preparer(TControl* AControle, TStyleElements AStyles)
{
    AControle->SetParentBackground(false);
    AControle->SetDoubleBuffered(false);
    AControle->SetParentDoubleBuffered(false);
    AControle->SetStyleElements(AStyles);
}

} // namespace

TCVDateTimePicker::TCVDateTimePicker(TComponent* AOwner) : TDateTimePicker(AOwner), FLargeurMinimale(AjusterDPI(50))
{
    Preparer(this, {TStyleElement::seBorder});
    InitialiserPoliceSaisie(Font(), FCouleurTexte);
    SetBounds(Left(), Top(), FLargeurMinimale, HauteurStandardSaisie());
}

void TCVDateTimePicker::SetLargeurMinimale(Integer v)
{
    FLargeurMinimale = v;
    SetBounds(Left(), Top(), Width(), Height());
}

void TCVDateTimePicker::SetCouleurTexte(TColor v)
{
    FCouleurTexte = v;
    InitialiserPoliceSaisie(Font(), v);
}

void TCVDateTimePicker::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    TDateTimePicker::SetBounds(ALeft, ATop, std::max(AWidth, FLargeurMinimale), HauteurStandardSaisie());
}

TCVEditTime::TCVEditTime(TComponent* AOwner) : TCVDateTimePicker(AOwner)
{
    FLargeurMinimale = AjusterDPI(55);
    SetWidth(FLargeurMinimale);
    SetKind(TDateTimeKind::dtkTime);
    const QString separateur(FormatSettings().TimeSeparator);
    SetFormat(QStringLiteral("HH") + separateur + QStringLiteral("mm"));
}

TDateTime TCVEditTime::Time() const
{
    Word h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(TDateTimePicker::Time(), h, m, s, ms);
    return EncodeTime(h, m, 0, 0);
}

void TCVEditTime::SetTime(TDateTime ATemps)
{
    Word h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(ATemps, h, m, s, ms);
    TDateTimePicker::SetTime(EncodeTime(h, m, 0, 0));
}

QString TCVEditTime::TexteHeure() const
{
    Word h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(TDateTimePicker::Time(), h, m, s, ms);
    return QStringLiteral("%1%2%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(FormatSettings().TimeSeparator)
        .arg(m, 2, 10, QLatin1Char('0'));
}

TCVScrollBox::TCVScrollBox(TComponent* AOwner) : TScrollBox(AOwner)
{
    Preparer(this, {TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSkin(Font());
    setFrameShape(QFrame::NoFrame);
    SetColor(CouleurFondSkin());
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TCVScrollBox::wheelEvent(QWheelEvent* AEvenement)
{
    QScrollBar* barre = verticalScrollBar();
    if (!FDefilementMolette || !barre || !barre->isVisible()) {
        TScrollBox::wheelEvent(AEvenement);
        return;
    }
    const int delta = AEvenement->angleDelta().y();
    barre->setValue(barre->value() + (delta < 0 ? 120 : -120));
    AEvenement->accept();
}

TCVListBox::TCVListBox(TComponent* AOwner) : TListBox(AOwner)
{
    Preparer(this, {TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSaisie(Font(), clWindowText);
    SetColor(clWhite);
}

TCVToolBar::TCVToolBar(TComponent* AOwner) : TToolBar(AOwner)
{
    Preparer(this, {TStyleElement::seBorder});
    InitialiserPoliceSkin(Font());
}

Integer TCVToolBar::CalculerRetoursALaLigne()
{
    SetWrapable(false);
    FRetours.clear();
    Integer x = FIndent;
    Integer hauteur = ButtonHeight();
    TToolButton* dernier = ButtonCount() > 0 ? Buttons(0) : nullptr;
    for (Integer i = 0; i < ButtonCount(); ++i) {
        TToolButton* b = Buttons(i);
        if (!b->Visible())
            continue;
        x += b->Width();
        if (x >= Width()) {
            if (i == 0)
                break;
            FRetours.insert(dernier);
            hauteur += ButtonHeight();
            x = FIndent + b->Width();
        }
        dernier = b;
    }
    return hauteur;
}

TToolButton* TCVToolBar::BoutonDuMenu(TMenuItem* AItem) const
{
    for (Integer i = 0; i < ButtonCount(); ++i)
        if (Buttons(i)->MenuItem() == AItem)
            return Buttons(i);
    return nullptr;
}

void TCVToolBar::ActiverMenu(TMenuItem* AItem, bool AActif)
{
    if (TToolButton* b = BoutonDuMenu(AItem))
        b->SetEnabled(AActif);
    if (AItem)
        AItem->SetEnabled(AActif);
}

void TCVToolBar::LibelleMenu(TMenuItem* AItem, const QString& ATexte)
{
    if (TToolButton* b = BoutonDuMenu(AItem))
        b->SetCaption(ATexte);
    if (AItem)
        AItem->SetCaption(ATexte);
}

void TCVToolBar::AfficherMenu(TMenuItem* AItem, bool AVisible)
{
    if (TToolButton* b = BoutonDuMenu(AItem))
        b->SetVisible(AVisible);
    if (AItem)
        AItem->SetVisible(AVisible);
}
