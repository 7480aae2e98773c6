#include "CommunProduits/Affichage/CVFrame.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vcl/Fenetres.h"
#include "compat/vcl/Messages.h"

TCVCustomFrame::TCVCustomFrame(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({TControlStyleItem::csAcceptsControls, TControlStyleItem::csCaptureMouse,
                     TControlStyleItem::csClickEvents, TControlStyleItem::csSetCaption,
                     TControlStyleItem::csDoubleClicks});
    PreparerControleSkin(this, StyleElementsSkin);
    InitialiserPoliceSkin(Font());
    SetParentBackground(false);
    SetParentColor(false);
    SetColor(CouleurFondSkin());
}

TCVCustomFrame::~TCVCustomFrame()
{
    if (FTimerEnCours)
        KillTimer(Handle(), cTimerPostResize);
}

void TCVCustomFrame::Initialiser()
{
    inherited::Initialiser();
    CommencerChargement();
    const bool construite = ConstruireFrame();
    if (!construite)
        SetBounds(Left(), Top(), 320, 240);
    Loaded();
}

void TCVCustomFrame::DeclencherPostResize()
{
    if (OnPostResize)
        OnPostResize(this);
}

void TCVCustomFrame::Paint()
{
    inherited::Paint();
    PeindreFrame();
}

void TCVCustomFrame::TerminerRedimensionnement()
{
    KillTimer(Handle(), cTimerPostResize);
    FTimerEnCours = false;
    DeclencherPostResize();
}

void TCVCustomFrame::WndProc(TMessage& AMessage)
{
    switch (AMessage.Msg) {
    case WM_SIZE:
        inherited::WndProc(AMessage);
        // Restarted at each change: one report once the changes stop.
        if (!EnChargement() && !EnDestruction()) {
            SetTimer(Handle(), cTimerPostResize, 1);
            FTimerEnCours = true;
        }
        return;
    case WM_TIMER:
        if (AMessage.WParam == cTimerPostResize) {
            TerminerRedimensionnement();
            return;
        }
        break;
    case CM_VISIBLECHANGED:
        inherited::WndProc(AMessage);
        if (FTimerEnCours && AMessage.WParam)
            TerminerRedimensionnement();
        return;
    default:
        break;
    }
    inherited::WndProc(AMessage);
}

// ---------------------------------------------------------------------------

TCVSkinFrame::TCVSkinFrame(TComponent* AOwner, TCVSkinData* ASkinData)
    : TCVFrame(AOwner), FSkinDataInitiales(ASkinData)
{
}

void TCVSkinFrame::Initialiser()
{
    inherited::Initialiser();
    SetName(QString());
    FSkinnable = std::make_unique<TCVCustomSkinnable>(this);
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData::De<&TCVSkinFrame::DeclencherPostInitSkinData>(this));
    if (FSkinDataInitiales)
        FSkinnable->SetCVSkinData(FSkinDataInitiales);
    FSkinDataInitiales = nullptr;
    InitializeNewFrame();
    if (OnCreate)
        OnCreate();
}

void TCVSkinFrame::BeforeDestruction()
{
    // While the helper still exists.
    if (OnDestroy)
        OnDestroy();
    inherited::BeforeDestruction();
}

void TCVSkinFrame::DeclencherPostInitSkinData(TCVSkinData* ASkinData)
{
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

void TCVSkinFrame::SetParent(TControl* AParent)
{
    inherited::SetParent(AParent);
    if (FSkinnable && ComponentState().EstVide())
        FSkinnable->InitSiNecessaire();
}

void TCVSkinFrame::Loaded()
{
    inherited::Loaded();
    if (OnLoaded)
        OnLoaded();
}

void TCVSkinFrame::Dispatch(TMessage& AMessage)
{
    inherited::Dispatch(AMessage);
    if (AMessage.Msg == CM_SHOWINGCHANGED && OnShowingChanged)
        OnShowingChanged();
}
