#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/vcl/Fenetres.h"
#include "compat/vcl/Messages.h"

TCVCustomSkinPanel::TCVCustomSkinPanel(TComponent* AOwner)
    : TPanel(AOwner), FTransmetteur(std::make_unique<TCVTransmetteurActivation>(this)), FSkinnable(this)
{
    PreparerControleSkin(this, StyleElementsSkin);
    FSkinnable.SetOnInitialiseSkinData(TEventInitSkinData::De<&TCVCustomSkinPanel::DeclencherPostInitSkinData>(this));
    InitialiserPoliceSkin(Font());
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelWidth(1);
    SetBorderStyle(TBorderStyle::bsNone);
    SetParentFont(false);
    SetShowCaption(false);
    SetParentColor(true);
    // The font set above is the skin's, not a customised one.
    FCaptionFormat = TypePCaptionFormat::pcfDefault;
}

TCVCustomSkinPanel::~TCVCustomSkinPanel()
{
    if (FTimerEnCours)
        KillTimer(Handle(), cTimerPostResize);
}

void TCVCustomSkinPanel::SetCaption(const QString& AValeur)
{
    inherited::SetCaption(QString());
    if (AValeur == FCaption || (!Name().isEmpty() && AValeur == Name()))
        return;
    FCaption = AValeur;
    Invalidate();
}

TNotifyEvent TCVCustomSkinPanel::GetSurActivationB()
{
    return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent();
}

void TCVCustomSkinPanel::SetSurActivationB(const TNotifyEvent& AEvenement)
{
    if (FTransmetteur)
        FTransmetteur->SetSurActivationB(AEvenement);
}

void TCVCustomSkinPanel::SetEnabled(bool AEnabled)
{
    inherited::SetEnabled(AEnabled);
    if (FGestionActivation && FTransmetteur)
        FTransmetteur->MAJActivationDesDescandants(AEnabled);
}

void TCVCustomSkinPanel::CreateWnd()
{
    inherited::CreateWnd();
    Canvas()->Font()->Assign(Font());
    ApresPremiereCreationFenetre();
}

void TCVCustomSkinPanel::SetCaptionFormat(TypePCaptionFormat AValeur)
{
    FCaptionFormat = AValeur;
    Invalidate();
}

void TCVCustomSkinPanel::SetParent(TControl* AParent)
{
    inherited::SetParent(AParent);
    if (AParent && !EnChargement() && !EnDestruction() &&
        !ComponentState().Contient(TComponentStateItem::csDesigning))
        FSkinnable.InitSiNecessaire();
}

void TCVCustomSkinPanel::AppliquerPoliceLibelle()
{
    switch (FCaptionFormat) {
    case TypePCaptionFormat::pcfMainInformation:
        AffecterPolice(Canvas()->Font(), {TFontStyle::fsBold}, 8, clWindowText);
        break;
    case TypePCaptionFormat::pcfCustomized:
        Canvas()->Font()->Assign(Font());
        break;
    default:
        InitialiserPoliceSkin(Canvas()->Font());
        break;
    }
}

TSize TCVCustomSkinPanel::TailleLibelle()
{
    AppliquerPoliceLibelle();
    const TSize taille = Canvas()->TextExtent(FCaption);
    return TSize{taille.cx + 4, taille.cy + 4};
}

void TCVCustomSkinPanel::Paint()
{
    // OnPaint comes after the caption, not from the plain panel's paint.
    {
        const TNotifyEvent surPeinture = OnPaint;
        OnPaint = TNotifyEvent();
        struct Remettre
        {
            TNotifyEvent& Cible;
            TNotifyEvent Valeur;
            ~Remettre() { Cible = Valeur; }
        } remettre{OnPaint, surPeinture};
        inherited::Paint();
    }
    AppliquerPoliceLibelle();
    if (ShowCaption() && !FCaption.isEmpty()) {
        Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        TRect r = ClientRect();
        if (Alignment() != TAlignment::taCenter) {
            r.Left += 2;
            r.Right -= 2;
        }
        const Cardinal drapeaux = AlignementTexteSkin(Alignment()) | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS;
        TRect mesure = r;
        Canvas()->DrawText(FCaption, mesure, drapeaux | DT_CALCRECT);
        switch (VerticalAlignment()) {
        case TVerticalAlignment::taAlignTop:
            r = mesure;
            break;
        case TVerticalAlignment::taAlignBottom:
            r.Top = r.Bottom - mesure.Height();
            break;
        default:
            r.Top = (r.Height() - mesure.Height()) / 2;
            break;
        }
        Canvas()->DrawText(FCaption, r, drapeaux);
        FRectangleLibelle = r;
    }
    if (OnPaint)
        OnPaint(this);
}

void TCVCustomSkinPanel::DeclencherPostInitSkinData(TCVSkinData* ASkinData)
{
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

void TCVCustomSkinPanel::DeclencherPreResize()
{
    if (OnPreResize)
        OnPreResize(this);
}

void TCVCustomSkinPanel::DeclencherPostResize()
{
    if (OnPostResize)
        OnPostResize(this);
}

void TCVCustomSkinPanel::TerminerRedimensionnement()
{
    KillTimer(Handle(), cTimerPostResize);
    FTimerEnCours = false;
    DeclencherPostResize();
}

void TCVCustomSkinPanel::WndProc(TMessage& AMessage)
{
    switch (AMessage.Msg) {
    case WM_SIZE: {
        const bool enChargement = EnChargement();
        if (!enChargement)
            DeclencherPreResize();
        inherited::WndProc(AMessage);
        // Restarting the timer at each size change gives one report once
        // the changes stop.
        if (!enChargement && !EnDestruction()) {
            SetTimer(Handle(), cTimerPostResize, 1);
            FTimerEnCours = true;
        }
        return;
    }
    case WM_TIMER:
        if (AMessage.WParam == cTimerPostResize) {
            TerminerRedimensionnement();
            return;
        }
        break;
    case CM_VISIBLECHANGED:
        inherited::WndProc(AMessage);
        if (FTimerEnCours)
            TerminerRedimensionnement();
        return;
    case CM_FONTCHANGED:
        FCaptionFormat = TypePCaptionFormat::pcfCustomized;
        AppliquerPoliceLibelle();
        break;
    case WM_ERASEBKGND:
        if (!FSkinnable.GetCVSkinData())
            FSkinnable.Init();
        break;
    default:
        break;
    }
    inherited::WndProc(AMessage);
}
