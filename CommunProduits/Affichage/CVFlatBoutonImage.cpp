#include "CommunProduits/Affichage/CVFlatBoutonImage.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "compat/rtl/Exceptions.h"
#include "compat/vcl/Forms.h"
#include "compat/vcl/Messages.h"

namespace {

// The placeholder's fill by state.
constexpr TColor CouleursEtats[TCVFlatBoutonImage::NombreEtats] = {0x7AA0FF, clGray, clYellow, 0x5C5CCD, 0x5C5CCD, clRed};

} // namespace

TCVFlatBoutonImage::TCVFlatBoutonImage(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetTabStop(true);
    SetParentColor(true);
    SetParentDoubleBuffered(false);
    SetBounds(Left(), Top(), 20, 20);
}

TCVFlatBoutonImage::~TCVFlatBoutonImage()
{
    LibererImages();
    DetruireControle();
}

void TCVFlatBoutonImage::LibererImages()
{
    FBande.reset();
    for (auto& image : FImagesEtats)
        image.reset();
}

void TCVFlatBoutonImage::AffecterImage(TGraphic* AGraphic)
{
    LibererImages();
    if (AGraphic) {
        FBande = std::make_unique<TCVPngImage>();
        FBande->Assign(AGraphic);
        if (FBande->Width() < NombreEtats)
            FTailleImage = TSize{16, std::max<Integer>(16, FBande->Height())};
        else
            FTailleImage = TSize{FBande->Width() / NombreEtats, FBande->Height()};
        PreparerImage(0);
    }
    Rafraichir();
}

void TCVFlatBoutonImage::SetNomImage(const QString& ANom)
{
    if (ANom == FNomImage)
        return;
    FNomImage = ANom;
    std::unique_ptr<TGraphic, void (*)(TObject*)> image(ChargerIcone(TCVPngImage::Classe(), ANom), Liberer);
    AffecterImage(image.get());
}

void TCVFlatBoutonImage::PreparerImage(Integer AEtat)
{
    if (!FBande || FBande->Width() <= 0 || AEtat < 0 || AEtat >= NombreEtats)
        return;
    auto& image = FImagesEtats[AEtat];
    if (!image)
        image = std::make_unique<TCVPngImage>();
    const Integer hauteur = HauteurSkinMiseAEchelle(FBande->Height());
    if (image->Height() != hauteur) {
        TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(image.get(), FBande.get(), AEtat, NombreEtats);
        // A strip narrower than its states gives no state to scale.
        if (!image->Empty())
            TMethodesConversionGraphique::Redimensionner(image.get(), HauteurSkinMiseAEchelle(FTailleImage.cx), hauteur);
    }
    if (FAjusterTaille && FImagesEtats[FEtat] && !FImagesEtats[FEtat]->Empty())
        SetBounds(Left(), Top(), FImagesEtats[FEtat]->Width(), FImagesEtats[FEtat]->Height());
}

TGraphic* TCVFlatBoutonImage::ImageCourante()
{
    PreparerImage(FEtat);
    return FImagesEtats[FEtat].get();
}

void TCVFlatBoutonImage::Rafraichir()
{
    if (FBande) {
        if (FDrapeaux & cDesactive)
            FEtat = 1;
        else if (FDrapeaux & cEnfonce)
            FEtat = (FDrapeaux & cSurvol) ? 5 : 3;
        else if (FDrapeaux & cAppuye)
            FEtat = 2;
        else if (FDrapeaux & cSurvol)
            FEtat = 4;
        else
            FEtat = 0;
    }
    if (!HintEnfonce.isEmpty() || !HintRelache.isEmpty())
        SetHint(EstEnfonce() ? HintEnfonce : HintRelache);
    Invalidate();
}

void TCVFlatBoutonImage::ChangerDrapeaux(Cardinal AAjouter, Cardinal ARetirer)
{
    FDrapeaux = (FDrapeaux | AAjouter) & ~ARetirer;
    EtatModifie();
}

void TCVFlatBoutonImage::SetEnfonce(bool AEnfonce)
{
    if (AEnfonce && FGroupIndex != 0) {
        if (EstEnfonce())
            return;
        ChangerDrapeaux(cEnfonce, 0);
        Rafraichir();
        NotifierGroupe();
    } else if (EstEnfonce()) {
        ChangerDrapeaux(0, cEnfonce);
        Rafraichir();
    }
}

void TCVFlatBoutonImage::SetEnfonceSansClic(bool AEnfonce)
{
    const TNotifyEvent clic = OnClick;
    OnClick = TNotifyEvent();
    struct Remettre
    {
        TNotifyEvent& Cible;
        TNotifyEvent Valeur;
        ~Remettre() { Cible = Valeur; }
    } remettre{OnClick, clic};
    SetEnfonce(AEnfonce);
}

void TCVFlatBoutonImage::SetSurvol(bool ASurvol)
{
    if (ASurvol) {
        if (FDrapeaux & cSurvol)
            return;
        ChangerDrapeaux(cSurvol, 0);
        Rafraichir();
        NotifierGroupe();
    } else {
        ChangerDrapeaux(0, cSurvol);
        Rafraichir();
    }
}

void TCVFlatBoutonImage::SetAllowAllUp(bool AValeur)
{
    if (AValeur == FAllowAllUp)
        return;
    FAllowAllUp = AValeur;
    NotifierGroupe();
}

void TCVFlatBoutonImage::NotifierGroupe()
{
    if (FGroupIndex == 0 || !Parent())
        return;
    TGarde<TControl> moi(this);
    TControl* parent = Parent();
    for (Integer i = 0; i < parent->ControlCount() && moi.Get(); ++i)
        if (auto* autre = dynamic_cast<TCVFlatBoutonImage*>(parent->Controls(i)))
            if (autre != this && autre->FGroupIndex == FGroupIndex)
                autre->BoutonPresse(this);
}

void TCVFlatBoutonImage::BoutonPresse(TCVFlatBoutonImage* AEmetteur)
{
    if (AEmetteur->EstEnfonce() && EstEnfonce()) {
        ChangerDrapeaux(0, cEnfonce);
        Rafraichir();
    }
    FAllowAllUp = AEmetteur->FAllowAllUp;
}

void TCVFlatBoutonImage::Click()
{
    if (FGroupIndex == 0)
        ChangerDrapeaux(0, cEnfonce);
    else if (!EstEnfonce())
        ChangerDrapeaux(cEnfonce, 0);
    else if (FAllowAllUp)
        ChangerDrapeaux(0, cEnfonce);
    Rafraichir();
    NotifierGroupe();
    inherited::Click();
}

void TCVFlatBoutonImage::DonnerFocus()
{
    try {
        TControl* fiche = GetParentForm(this);
        if (fiche && fiche->CanFocus() && fiche->Enabled() && CanFocus())
            SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

void TCVFlatBoutonImage::MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (AButton == TMouseButton::mbLeft) {
        if (!Focused() && CanFocus())
            SetFocus();
        if (Enabled() && !EstEnfonce()) {
            ChangerDrapeaux(cAppuye, cSurvol);
            Rafraichir();
            FEnAppui = true;
        }
    }
    inherited::MouseDown(AButton, AShift, X, Y);
}

void TCVFlatBoutonImage::MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (FEnAppui) {
        FEnAppui = false;
        ChangerDrapeaux(0, cAppuye);
        Rafraichir();
    }
    inherited::MouseUp(AButton, AShift, X, Y);
}

void TCVFlatBoutonImage::KeyDown(Word& AKey, TShiftState AShift)
{
    if ((AKey == VK_RETURN || AKey == VK_SPACE) && Enabled())
        Click();
    inherited::KeyDown(AKey, AShift);
}

void TCVFlatBoutonImage::MouseEnter()
{
    inherited::MouseEnter();
    ChangerDrapeaux(cSurvol, 0);
    Rafraichir();
}

void TCVFlatBoutonImage::MouseLeave()
{
    inherited::MouseLeave();
    ChangerDrapeaux(0, cSurvol);
    Rafraichir();
}

void TCVFlatBoutonImage::Dispatch(TMessage& AMessage)
{
    inherited::Dispatch(AMessage);
    switch (AMessage.Msg) {
    case CM_ENABLEDCHANGED:
        FDrapeaux = Enabled() ? cActif : cDesactive;
        EtatModifie();
        Rafraichir();
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    default:
        break;
    }
}

void TCVFlatBoutonImage::Paint()
{
    // OnPaint comes last, after the picture and the focus frame.
    const TNotifyEvent surPeinture = OnPaint;
    OnPaint = TNotifyEvent();
    {
        struct Remettre
        {
            TNotifyEvent& Cible;
            TNotifyEvent Valeur;
            ~Remettre() { Cible = Valeur; }
        } remettre{OnPaint, surPeinture};
        inherited::Paint();
        TCanvas* c = Canvas();
        const TRect client = ClientRect();
        if (!FBande || FBande->Empty() || ComponentState().Contient(TComponentStateItem::csDesigning)) {
            Integer etat = 0;
            if (FDrapeaux & cDesactive)
                etat = 1;
            else if (FDrapeaux & cEnfonce)
                etat = (FDrapeaux & cSurvol) ? 5 : 3;
            else if (FDrapeaux & cAppuye)
                etat = 2;
            else if (FDrapeaux & cSurvol)
                etat = 4;
            c->Brush()->SetStyle(TBrushStyle::bsSolid);
            c->Brush()->SetColor(CouleursEtats[etat]);
            c->Pen()->SetColor(clBlack);
            c->Rectangle(client);
            c->MoveTo(client.Left, client.Top);
            c->LineTo(client.Right, client.Bottom);
            c->MoveTo(client.Right - 1, client.Top);
            c->LineTo(client.Left - 1, client.Bottom);
        } else if (TGraphic* image = ImageCourante())
            c->Draw(0, 0, image);
        if (EstRelache() && Focused() && TabStop())
            DessinerCadreFocus(c, client);
    }
    if (OnPaint)
        OnPaint(this);
}
