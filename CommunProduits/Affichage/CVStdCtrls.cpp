#include "CommunProduits/Affichage/CVStdCtrls.h"

#include "CommunProduits/Affichage/CVCurseurs.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vcl/ActnList.h"
#include "compat/vcl/Messages.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QAbstractButton>

#include <algorithm>

namespace {

inline constexpr TColor CouleurHyperTexte = 0xD25214;

// Measures on a scratch canvas with the control's font.
class TMesure
{
public:
    explicit TMesure(const TFont* AFont) : FBitmap(1, 1) { FBitmap.Canvas()->Font()->Assign(AFont); }
    TCanvas* Canvas() { return FBitmap.Canvas(); }

private:
    TBitmap FBitmap;
};

} // namespace

// ---------------------------------------------------------------------------

TCVCustomGroupBox::TCVCustomGroupBox(TComponent* AOwner) : TGroupBox(AOwner)
{
    PreparerControleSkin(this, StyleElementsSkin);
    SetStyleElements(StyleElementsBordure);
    InitialiserPoliceSkin(Font());
    FTransmetteur = std::make_unique<TCVTransmetteurActivation>(this);
    SetParentFont(false);
    SetParentColor(true);
    SetBorderWidth(0);
    Margins()->SetBounds(5, 5, 5, 5);
}

void TCVCustomGroupBox::SetEnabled(bool AEnabled)
{
    inherited::SetEnabled(AEnabled);
    if (FGestionActivation && FTransmetteur)
        FTransmetteur->MAJActivationDesDescandants(AEnabled);
}

TNotifyEvent TCVCustomGroupBox::GetSurActivationB()
{
    return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent();
}

void TCVCustomGroupBox::SetSurActivationB(const TNotifyEvent& AEvenement)
{
    if (FTransmetteur)
        FTransmetteur->SetSurActivationB(AEvenement);
}

TRect TCVCustomGroupBox::RectangleInterieur() const
{
    const TRect r = ClientRect();
    return TRect(r.Left, r.Top, r.Right + r.Left, r.Bottom + r.Top);
}

// ---------------------------------------------------------------------------

TCVCustomLabel::TCVCustomLabel(TComponent* AOwner) : TLabel(AOwner)
{
    SetTransparent(true);
    SetParentColor(false);
    SetParentFont(false);
    SetParentShowHint(false);
    SetWidth(20);
    SetStyleElements({});
    AppliquerStyle(false);
}

void TCVCustomLabel::SetLblStyle(TypeLblStyle AValeur)
{
    FLblStyle = AValeur;
    AppliquerStyle(false);
}

void TCVCustomLabel::SetHintAutomatique(bool AValeur)
{
    FHintAutomatique = AValeur;
    if (AValeur) {
        TControl::SetHint(Caption());
        Invalidate();
    }
}

void TCVCustomLabel::SetHint(const QString& AHint)
{
    FHintAutomatique = false;
    TControl::SetHint(AHint);
}

void TCVCustomLabel::SetCaption(const QString& ACaption)
{
    if (FHintAutomatique)
        TControl::SetHint(ACaption);
    inherited::SetCaption(ACaption);
}

void TCVCustomLabel::AppliquerStyle(bool ASurvole)
{
    if (FStyleEnCours)
        return;
    FStyleEnCours = true;
    try {
        if (FLblStyle == TypeLblStyle::lHyperText) {
            TFontStyles style = Font()->Style();
            if (ASurvole)
                style.Inclure(TFontStyle::fsUnderline);
            else
                style.Exclure(TFontStyle::fsUnderline);
            AffecterPolice(Font(), style, 8, CouleurHyperTexte);
            if (FGestionCurseur)
                SetCursor(CurseurClic);
        } else {
            InitialiserPoliceSkin(Font());
            if (FGestionCurseur)
                SetCursor(crDefault);
        }
        Invalidate();
    } catch (...) {
        FStyleEnCours = false;
        throw;
    }
    FStyleEnCours = false;
}

void TCVCustomLabel::MouseEnter()
{
    inherited::MouseEnter();
    if (FLblStyle == TypeLblStyle::lHyperText)
        AppliquerStyle(true);
}

void TCVCustomLabel::MouseLeave()
{
    inherited::MouseLeave();
    if (FLblStyle == TypeLblStyle::lHyperText)
        AppliquerStyle(false);
}

void TCVCustomLabel::Dispatch(TMessage& AMessage)
{
    if (AMessage.Msg == CM_FONTCHANGED && FLblStyle != TypeLblStyle::lDefault) {
        AppliquerStyle(false);
        return;
    }
    inherited::Dispatch(AMessage);
}

void TCVCustomLabel::Paint()
{
    inherited::Paint();
    if (!FHintAutomatique || Hint() != Caption() || ComponentState().Contient(TComponentStateItem::csDesigning))
        return;
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    TRect r = ClientRect();
    c->DrawText(Caption(), r, DT_CALCRECT | (WordWrap() ? DT_WORDBREAK : 0u) | (ShowAccelChar() ? 0u : DT_NOPREFIX));
    const Integer ligne = c->TextHeight(QStringLiteral("0"));
    SetShowHint(r.Width() > Width() || (r.Height() > Height() && r.Height() > ligne));
}

// ---------------------------------------------------------------------------

void TTailleAuLibelle::PreparerTaille(TControl* AControle)
{
    InitialiserPoliceSkin(AControle->Font());
    PreparerControleSaisie(AControle, EcranHauteResolution() ? StyleElementsBordure : StyleElementsSkin);
    AControle->SetParentFont(false);
    TMesure mesure(AControle->Font());
    FTailleBoite = mesure.Canvas()->TextHeight(QStringLiteral("0"));
    FRectangleLibelle = TRect(FTailleBoite, 0, FTailleBoite, AControle->Height());
    AControle->SetWidth(FTailleBoite);
}

void TTailleAuLibelle::Ajuster(TControl* AControle)
{
    if (!FAutoSize || FAjustementEnCours || AControle->EnChargement() || AControle->EnDestruction() ||
        AControle->Align() == TAlign::alClient || !AControle->Parent())
        return;
    FAjustementEnCours = true;
    TMesure mesure(AControle->Font());
    TCanvas* c = mesure.Canvas();
    FTailleBoite = c->TextHeight(QStringLiteral("0"));
    const Integer G = FTailleBoite + AjusterDPI(10);
    const Integer E = AjusterDPI(3);
    const TAlign align = AControle->Align();
    const bool hautOuBas = align == TAlign::alTop || align == TAlign::alBottom;
    const bool gaucheOuDroite = align == TAlign::alLeft || align == TAlign::alRight;
    const Integer hauteurCible = FTargetHeight ? FTargetHeight : (FWordWrap ? AControle->Parent()->Height() : 0);
    Integer W, H;
    if (hautOuBas) {
        W = AControle->Width();
        H = hauteurCible;
    } else {
        H = gaucheOuDroite ? AControle->Height() : hauteurCible;
        W = FTargetWidth ? FTargetWidth : (FWordWrap ? AControle->Width() : 0);
    }
    const QString libelle = AControle->Caption();
    Integer hauteurMesuree = 0;
    if (W == 0) {
        H = c->TextHeight(QStringLiteral("0")) + 6;
        W = c->TextWidth(libelle) + G;
    } else {
        TRect r(0, 0, W - G, H);
        const Cardinal flags = FWordWrap ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX;
        c->DrawText(libelle, r, flags | DT_CALCRECT);
        hauteurMesuree = r.Height();
        H = std::max(H, c->TextHeight(QStringLiteral("0")) + 2 * E);
        W = std::min(W, r.Width() + G);
        H = std::min(H, r.Height() + E);
    }
    FRectangleLibelle = TRect(FTailleBoite + E, E, W - E, H - E);
    if (hautOuBas)
        W = AControle->Width();
    else if (gaucheOuDroite) {
        if (FWordWrap && H < hauteurMesuree + 2 * E)
            W = std::max(W, FTargetWidth);
        H = AControle->Height();
    }
    AControle->SetBounds(AControle->Left(), AControle->Top(), W, H);
    FAjustementEnCours = false;
}

// ---------------------------------------------------------------------------

TCVCustomCheckBox::TCVCustomCheckBox(TComponent* AOwner) : TCheckBox(AOwner) { PreparerTaille(this); }

void TCVCustomCheckBox::SetAutoSize(bool AValeur)
{
    FAutoSize = AValeur;
    if (AValeur)
        AjusterTaille();
}

void TCVCustomCheckBox::SetTargetWidth(Integer AValeur)
{
    FTargetWidth = AValeur;
    AjusterTaille();
}

void TCVCustomCheckBox::SetTargetHeight(Integer AValeur)
{
    FTargetHeight = AValeur;
    AjusterTaille();
}

void TCVCustomCheckBox::SetWordWrap(bool AValeur)
{
    FWordWrap = AValeur;
    AjusterTaille();
}

void TCVCustomCheckBox::SetCaption(const QString& ACaption)
{
    inherited::SetCaption(ACaption);
    AjusterTaille();
}

void TCVCustomCheckBox::SetCheckedSansEvenement(bool AValeur)
{
    const TNotifyEvent clic = OnClick;
    OnClick = TNotifyEvent();
    try {
        SetChecked(AValeur);
    } catch (...) {
        OnClick = clic;
        throw;
    }
    OnClick = clic;
}

void TCVCustomCheckBox::SetStateSansEvenement(TCheckBoxState AEtat)
{
    const TNotifyEvent clic = OnClick;
    OnClick = TNotifyEvent();
    try {
        SetState(AEtat);
    } catch (...) {
        OnClick = clic;
        throw;
    }
    OnClick = clic;
}

void TCVCustomCheckBox::Resize()
{
    inherited::Resize();
    AjusterTaille();
}

void TCVCustomCheckBox::Loaded()
{
    inherited::Loaded();
    AjusterTaille();
}

void TCVCustomCheckBox::Dispatch(TMessage& AMessage)
{
    inherited::Dispatch(AMessage);
    if (AMessage.Msg == CM_FONTCHANGED)
        AjusterTaille();
}

// ---------------------------------------------------------------------------

TCVRadioButton::TCVRadioButton(TComponent* AOwner) : TRadioButton(AOwner)
{
    // The state is ours: Qt neither groups nor toggles the buttons, and a
    // click reaches Click once.
    setAutoExclusive(false);
    QObject::disconnect(this, &QAbstractButton::toggled, this, nullptr);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { ExecuterProtege([this] { Click(); }); });
    SetParentFont(false);
    PreparerTaille(this);
}

void TCVRadioButton::SetChecked(bool AValeur)
{
    if (AValeur == FChecked)
        return;
    FChecked = AValeur;
    SetTabStop(AValeur);
    setChecked(AValeur);
    if (!AValeur)
        return;
    if (TControl* parent = Parent())
        for (Integer i = 0; i < parent->ControlCount(); ++i) {
            auto* autre = dynamic_cast<TCVRadioButton*>(parent->Controls(i));
            if (!autre || autre == this || autre->FGroupeIndex != FGroupeIndex)
                continue;
            if (auto* action = dynamic_cast<TCustomAction*>(autre->Action()))
                if (action->Checked())
                    action->SetChecked(false);
            autre->SetChecked(false);
        }
    if (!FClicsDesactives)
        Click();
}

void TCVRadioButton::SetCheckedSansEvenement(bool AValeur)
{
    const bool avant = FClicsDesactives;
    FClicsDesactives = true;
    try {
        SetChecked(AValeur);
    } catch (...) {
        FClicsDesactives = avant;
        throw;
    }
    FClicsDesactives = avant;
}

void TCVRadioButton::SetTabStop(bool AValeur)
{
    const bool change = AValeur != TabStop();
    inherited::SetTabStop(AValeur);
    if (change)
        SetChecked(AValeur);
}

void TCVRadioButton::Click()
{
    SetCheckedSansEvenement(true);
    inherited::Click();
}

void TCVRadioButton::SetAutoSize(bool AValeur)
{
    FAutoSize = AValeur;
    if (AValeur)
        AjusterTaille();
}

void TCVRadioButton::SetTargetWidth(Integer AValeur)
{
    FTargetWidth = AValeur;
    AjusterTaille();
}

void TCVRadioButton::SetTargetHeight(Integer AValeur)
{
    FTargetHeight = AValeur;
    AjusterTaille();
}

void TCVRadioButton::SetWordWrap(bool AValeur)
{
    FWordWrap = AValeur;
    AjusterTaille();
}

void TCVRadioButton::SetCaption(const QString& ACaption)
{
    inherited::SetCaption(ACaption);
    AjusterTaille();
}

void TCVRadioButton::Resize()
{
    inherited::Resize();
    AjusterTaille();
}

void TCVRadioButton::Loaded()
{
    inherited::Loaded();
    AjusterTaille();
}

void TCVRadioButton::Dispatch(TMessage& AMessage)
{
    inherited::Dispatch(AMessage);
    if (AMessage.Msg == CM_FONTCHANGED)
        AjusterTaille();
}
