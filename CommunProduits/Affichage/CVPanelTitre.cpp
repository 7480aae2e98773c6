#include "CommunProduits/Affichage/CVPanelTitre.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVForm.h"
#include "core/object/DictionnaireExtensions.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {
// The registered help assistant, or nothing.
Ref<IMonsieurFiche> MonsieurFicheRecense()
{
    Ref<IMonsieurFiche> assistant;
    TSingletonDictionnaireExtensions::TryGet(assistant);
    return assistant;
}
} // namespace

namespace {

constexpr TColor CouleurTitrePalette = 0xD0D6DE;
constexpr TColor CouleurPiedDePagePalette = 0xD8DDE3;
constexpr TColor CouleurSeparateurPalette = 0xBBC2CB;

struct TDescriptionBouton
{
    const char* Image;
    Integer GroupIndex;
};

// By number, 1 to 8; the toggle buttons are grouped by their own number.
constexpr TDescriptionBouton DescriptionsBoutons[9] = {
    {"", 0},
    {"AfficherCoursPromo+TD", 1},
    {"PhotoPourBandeauTitre", 2},
    {"ContactPourBandeauTitre", 3},
    {"AssistantSaisieAppreciation", 4},
    {"MonsieurFiche", 0},
    {"PunaisePourBandeauTitre", 6},
    {"PleinEcranPourBandeauTitre", 7},
    {"OutilsPourBandeauTitre", 0},
};

QString HintBouton(int ANumero)
{
    using namespace RS_CVPanelTitre;
    switch (ANumero) {
    case cBoutonPhoto: return SHintPhoto;
    case cBoutonContact: return SHintContact;
    case cBoutonAide: return SHintAide;
    case cBoutonConfiguration: return SHintConfiguration;
    default: return {};
    }
}

void PoliceGrasStandard(TFont* AFont) { AffecterPolice(AFont, {TFontStyle::fsBold}, 8, clWindowText); }

Integer LargeurTexte(const TFont* AFont, const QString& ATexte)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas canevas(&image);
    canevas.Font()->Assign(AFont);
    const Integer largeur = canevas.TextWidth(ATexte);
    canevas.Terminer();
    return largeur;
}

bool EstFenetre(const TControl* AControle) { return !dynamic_cast<const TGraphicControl*>(AControle); }

} // namespace

// ---------------------------------------------------------------------------

TCVBoutonTitre::TCVBoutonTitre(TComponent* AOwner) : TCVFlatBoutonImage(AOwner)
{
    SetAjusterTaille(false);
    SetBounds(0, 0, 20, 20);
}

// ---------------------------------------------------------------------------

TCVCustomPanelTitre::TCVCustomPanelTitre(TComponent* AOwner) : TCVCustomSkinPanel(AOwner)
{
    PoliceGrasStandard(Font());
    SetParentColor(false);
    SetBevelOuter(TBevelCut::bvNone);
    SetAlignment(TAlignment::taLeftJustify);
    FLibelle = Nouveau<TLabel>(this);
    FLibelle->SetAutoSize(false);
    FLibelle->SetParent(this);
    FLibelle->SetShowHint(true);
    FLibelle->SetLayout(TTextLayout::tlCenter);
    FLibelle->SetAnchors(TAnchors());
    FLibelle->SetAlignment(TAlignment::taLeftJustify);
    FLibelle->SetTransparent(true);
    FLibelle->OnMouseDown = TMouseEvent::De<&TCVCustomPanelTitre::SourisLibelle>(this);
    FLibelle->OnClick = TNotifyEvent::De<&TCVCustomPanelTitre::ClicLibelle>(this);
    FLibelle->OnDblClick = TNotifyEvent::De<&TCVCustomPanelTitre::DoubleClicLibelle>(this);
    FPicture = std::make_unique<TPicture>();
    FPicture->OnChange = TNotifyEvent::De<&TCVCustomPanelTitre::PictureChange>(this);
    SetTabStop(true);
    SetNiveauTitre(TypeTitre::TT_Principal);
}

TCVCustomPanelTitre::~TCVCustomPanelTitre()
{
    FEnDestruction = true;
    for (auto& b : FBoutons) {
        if (b) {
            TCVBoutonTitre* bouton = b;
            b = nullptr;
            Liberer(bouton);
        }
    }
    if (FImage) {
        TImage* image = FImage;
        FImage = nullptr;
        Liberer(image);
    }
    FPicture.reset();
    if (FLibelle) {
        TLabel* libelle = FLibelle;
        FLibelle = nullptr;
        Liberer(libelle);
    }
    const QList<TCVBoutonTitre*> nommes = FBoutonsNommes;
    FBoutonsNommes.clear();
    for (TCVBoutonTitre* b : nommes)
        Liberer(b);
    for (auto& groupe : FGroupes) {
        qDeleteAll(groupe);
        groupe.clear();
    }
}

QString TCVCustomPanelTitre::Caption() const { return FLibelle ? FLibelle->Caption() : QString(); }

void TCVCustomPanelTitre::SetCaption(const QString& ACaption)
{
    if (!FLibelle || FLibelle->Caption() == ACaption)
        return;
    FLibelle->SetAutoSize(true);
    FLibelle->SetCaption(ACaption);
    FLibelle->SetHint(ACaption);
    FLibelle->SetAutoSize(false);
    FRealignementNecessaire = true;
    Invalidate();
}

TAlignment TCVCustomPanelTitre::Alignment() const
{
    return FLibelle ? FLibelle->Alignment() : TAlignment::taCenter;
}

void TCVCustomPanelTitre::SetAlignment(TAlignment AValeur)
{
    TCVCustomSkinPanel::SetAlignment(AValeur);
    if (FLibelle)
        FLibelle->SetAlignment(AValeur);
}

void TCVCustomPanelTitre::CalculerHauteur()
{
    FHauteurTitre = HauteurStandardBouton() + (FNiveauTitre == TypeTitre::TT_Principal ? AjusterDPI(6) : 0);
    TCVCustomSkinPanel::SetBounds(Left(), Top(), Width(), FHauteurTitre);
}

void TCVCustomPanelTitre::SetNiveauTitre(TypeTitre ANiveau)
{
    FNiveauTitre = ANiveau;
    const bool sombre = DessinSimple();
    switch (ANiveau) {
    case TypeTitre::TT_Principal:
        SetColor(sombre ? clBlack : CouleurTitrePalette);
        Font()->SetColor(sombre ? clWhite : clWindowText);
        Font()->SetStyle({TFontStyle::fsBold});
        break;
    case TypeTitre::TT_Secondaire:
    case TypeTitre::TT_CommandesApplication:
        SetColor(CouleurFondSkin());
        Font()->SetColor(clWindowText);
        Font()->SetStyle({TFontStyle::fsBold});
        break;
    case TypeTitre::TT_PiedDePage:
        SetColor(sombre ? clGray : CouleurPiedDePagePalette);
        Font()->SetColor(clWindowText);
        Font()->SetStyle({});
        break;
    }
    CalculerHauteur();
    FRealignementNecessaire = true;
    Invalidate();
}

void TCVCustomPanelTitre::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    // The band keeps its own height whatever the alignment asks.
    if (FHauteurTitre > 0)
        AHeight = FHauteurTitre;
    if (AWidth != Width() || AHeight != Height())
        FRealignementNecessaire = true;
    TCVCustomSkinPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCVCustomPanelTitre::Resize()
{
    FRealignementNecessaire = true;
    TCVCustomSkinPanel::Resize();
}

TCVBoutonTitre* TCVCustomPanelTitre::BoutonFixe(int ANumero) const
{
    return ANumero >= 1 && ANumero <= 8 ? FBoutons[std::size_t(ANumero)] : nullptr;
}

bool TCVCustomPanelTitre::Bouton(int ANumero) const { return BoutonFixe(ANumero) != nullptr; }

void TCVCustomPanelTitre::SetBouton(int ANumero, bool AValeur)
{
    if (ANumero < 1 || ANumero > 8)
        return;
    TCVBoutonTitre*& b = FBoutons[std::size_t(ANumero)];
    if (AValeur && !b) {
        b = Nouveau<TCVBoutonTitre>(this);
        b->SetParent(this);
        b->SetAllowAllUp(true);
        b->SetShowHint(true);
        b->OnClick = TNotifyEvent::De<&TCVCustomPanelTitre::ClicBouton>(this);
        b->SetEnfonce(ANumero == cBoutonBasculeCours ? !FAfficherCoursSelection : false);
        b->SetHint(HintBouton(ANumero));
        b->SetGroupIndex(DescriptionsBoutons[ANumero].GroupIndex);
        b->SetNomImage(QString::fromUtf8(DescriptionsBoutons[ANumero].Image));
    } else if (!AValeur && b) {
        TCVBoutonTitre* bouton = b;
        b = nullptr;
        Liberer(bouton);
    }
    FRealignementNecessaire = true;
    Invalidate();
}

void TCVCustomPanelTitre::SetAfficherCoursSelection(bool AValeur)
{
    if (AValeur != FAfficherCoursSelection) {
        FAfficherCoursSelection = AValeur;
        if (TCVBoutonTitre* b = BoutonFixe(cBoutonBasculeCours))
            b->SetEnfonce(!AValeur);
    }
    FRealignementNecessaire = true;
    Invalidate();
}

void TCVCustomPanelTitre::SetIdentifiantAide(const QString& AValeur)
{
    FIdentifiantAide = AValeur;
    if (AValeur.isEmpty())
        return;
    if (const Ref<IMonsieurFiche> assistant = MonsieurFicheRecense()) {
        SetBoutonAide(true);
        BoutonFixe(cBoutonAide)->SetHint(assistant->TitreAide(AValeur));
    }
}

void TCVCustomPanelTitre::SetHintBouton(int ANumero, const QString& AHint)
{
    if (TCVBoutonTitre* b = BoutonFixe(ANumero))
        b->SetHint(AHint);
}

bool TCVCustomPanelTitre::BoutonEnfonce(int ANumero) const
{
    const TCVBoutonTitre* b = BoutonFixe(ANumero);
    return b && b->EstEnfonce();
}

void TCVCustomPanelTitre::SetBoutonEnfonce(int ANumero, bool AEnfonce)
{
    if (TCVBoutonTitre* b = BoutonFixe(ANumero))
        b->SetEnfonce(AEnfonce);
}

void TCVCustomPanelTitre::SetBoutonActif(int ANumero, bool AActif)
{
    if (TCVBoutonTitre* b = BoutonFixe(ANumero))
        b->SetEnabled(AActif);
}

TCtrlRef* TCVCustomPanelTitre::Reference(const TControl* AControle) const
{
    for (const auto& groupe : FGroupes)
        for (TCtrlRef* r : groupe)
            if (r->FCtrl.Get() == AControle)
                return r;
    return nullptr;
}

void TCVCustomPanelTitre::AjouterControle(TControl* AControle, int AGroupe, Integer AEspace)
{
    if (!AControle || AGroupe < 0 || AGroupe > 2 || Reference(AControle))
        return;
    AControle->SetAlign(TAlign::alNone);
    auto* r = new TCtrlRef;
    r->FDefaultWidth = AControle->Width();
    r->FCtrlSpace = AEspace;
    r->FCtrl = AControle;
    AControle->SetParentFont(true);
    AControle->SetParent(this);
    FGroupes[std::size_t(AGroupe)].append(r);
    FRealignementNecessaire = true;
    Invalidate();
}

TCVBoutonTitre* TCVCustomPanelTitre::AjouterBouton(Integer APosition, const QString& AIdentifiant)
{
    auto* b = Nouveau<TCVBoutonTitre>(this);
    b->SetParent(this);
    b->Identifiant = AIdentifiant;
    if (APosition < 0 || APosition >= FBoutonsNommes.size())
        FBoutonsNommes.append(b);
    else
        FBoutonsNommes.insert(APosition, b);
    FRealignementNecessaire = true;
    Invalidate();
    return b;
}

void TCVCustomPanelTitre::SupprimerBouton(const QString& AIdentifiant)
{
    for (qsizetype i = 0; i < FBoutonsNommes.size(); ++i) {
        if (FBoutonsNommes[i]->Identifiant == AIdentifiant) {
            TCVBoutonTitre* b = FBoutonsNommes.takeAt(i);
            Liberer(b);
            FRealignementNecessaire = true;
            Invalidate();
            return;
        }
    }
}

TCVBoutonTitre* TCVCustomPanelTitre::TrouverBouton(const QString& AIdentifiant) const
{
    for (TCVBoutonTitre* b : FBoutonsNommes)
        if (b->Identifiant == AIdentifiant)
            return b;
    return nullptr;
}

void TCVCustomPanelTitre::SetImage(TGraphic* ASource) { FPicture->SetGraphic(ASource); }

void TCVCustomPanelTitre::PictureChange(TObject*)
{
    if (!FPicture->Graphic()) {
        if (FImage) {
            TImage* image = FImage;
            FImage = nullptr;
            Liberer(image);
        }
    } else {
        if (!FImage) {
            FImage = Nouveau<TImage>(this);
            FImage->SetProportional(false);
            FImage->SetStretch(false);
            FImage->SetCenter(true);
            FImage->SetParent(this);
        }
        FImage->Picture()->SetGraphic(FPicture->Graphic());
        FImage->SetBounds(0, 0, FHauteurTitre, FHauteurTitre);
    }
    FRealignementNecessaire = true;
    Invalidate();
}

bool TCVCustomPanelTitre::ABesoinRealignement() const
{
    if (FRealignementNecessaire)
        return true;
    for (const auto& groupe : FGroupes) {
        for (const TCtrlRef* r : groupe) {
            const TControl* c = r->FCtrl.Get();
            if (!c)
                continue;
            if (c->Visible() && c->Width() != r->FLastWidth)
                return true;
            if (c->Visible() != r->FLastVisible)
                return true;
        }
    }
    for (TCVBoutonTitre* b : FBoutonsNommes)
        if (b->Visible() != b->DernierVisible)
            return true;
    for (int i = 1; i <= 8; ++i)
        if (TCVBoutonTitre* b = FBoutons[std::size_t(i)])
            if (b->Visible() != b->DernierVisible)
                return true;
    return false;
}

void TCVCustomPanelTitre::Realigner()
{
    if (FEnDestruction || EnChargement() || !Parent())
        return;
    ++FNombreRealignements;
    const Integer h = FHauteurTitre;

    // 1. Buttons from the right edge.
    Integer r = Width() - 5;
    auto placer = [&](TCVBoutonTitre* b) {
        b->DernierVisible = b->Visible();
        if (!b->Visible())
            return;
        b->SetBounds(r - b->Width(), (h - b->Height()) / 2, 20, 20);
        r = b->Left() - 5;
    };
    for (int i = 8; i >= 1; --i)
        if (TCVBoutonTitre* b = FBoutons[std::size_t(i)])
            placer(b);
    for (TCVBoutonTitre* b : FBoutonsNommes)
        placer(b);
    r += 5;

    // 2. The picture on the left.
    Integer l = FNiveauTitre == TypeTitre::TT_Secondaire ? 10 : 0;
    if (FImage) {
        if (l == 0)
            l = 5;
        FImage->SetBounds(l, 0, h, h);
        l = FImage->Left() + FImage->Width();
    }

    // 3. A control resized by its owner keeps its new width as the one it wants.
    for (int g = 0; g < 3; ++g) {
        for (TCtrlRef* ref : FGroupes[std::size_t(g)]) {
            TControl* c = ref->FCtrl.Get();
            if (!c)
                continue;
            if (g != cGroupeEtire && c->Visible() && c->Width() != ref->FLastWidth)
                ref->FDefaultWidth = c->Width();
            ref->FLastVisible = c->Visible();
        }
    }
    auto visibles = [&](int AGroupe) {
        QList<TCtrlRef*> liste;
        for (TCtrlRef* ref : FGroupes[std::size_t(AGroupe)])
            if (ref->FCtrl.Get() && ref->FCtrl->Visible())
                liste.append(ref);
        return liste;
    };

    if (l >= r && FNiveauTitre != TypeTitre::TT_CommandesApplication) {
        // 4. No room: the grouped controls and the caption vanish.
        for (int g : {cGroupeGauche, cGroupeDroite})
            for (TCtrlRef* ref : visibles(g)) {
                TControl* c = ref->FCtrl.Get();
                c->SetBounds(c->Left(), c->Top(), 0, c->Height());
                ref->FLastWidth = 0;
            }
        FLibelle->SetBounds(FLibelle->Left(), FLibelle->Top(), 0, FLibelle->Height());
    } else if (l < r) {
        // 5. Share the room.
        Integer total = 0;
        for (int g : {cGroupeGauche, cGroupeDroite})
            for (TCtrlRef* ref : visibles(g))
                total += ref->FCtrlSpace + ref->FDefaultWidth;
        const Integer place = r - l;
        float ratio = 1.0f;
        if (place < total && FNiveauTitre != TypeTitre::TT_CommandesApplication) {
            ratio = float(place) / float(total);
            total = Integer(std::trunc(float(total) * ratio));
        }
        if (ratio != 1.0f || total >= place) {
            FLibelle->SetBounds(FLibelle->Left(), FLibelle->Top(), 0, FLibelle->Height());
        } else if (!Caption().isEmpty()) {
            if (l == 0 || (FImage && FImage->Width() > 0))
                l += 5;
            PoliceGrasStandard(FLibelle->Font());
            const Integer largeur = std::max(0, std::min(LargeurTexte(FLibelle->Font(), Caption()), r - l - total));
            FLibelle->SetBounds(l, 0, largeur, h);
            l = FLibelle->Left() + FLibelle->Width();
        } else {
            FLibelle->SetBounds(FLibelle->Left(), FLibelle->Top(), 0, FLibelle->Height());
        }
        for (TCtrlRef* ref : visibles(cGroupeGauche)) {
            TControl* c = ref->FCtrl.Get();
            const Integer w = Integer(std::trunc(float(ref->FDefaultWidth) * ratio));
            c->SetBounds(l + ref->FCtrlSpace, (h - c->Height()) / 2, w, c->Height());
            ref->FLastWidth = w;
            l = c->Left() + c->Width();
        }
        for (TCtrlRef* ref : visibles(cGroupeDroite)) {
            TControl* c = ref->FCtrl.Get();
            const Integer w = Integer(std::trunc(float(ref->FDefaultWidth) * ratio));
            r = std::max(l, r - w - ref->FCtrlSpace);
            c->SetBounds(r, (h - c->Height()) / 2, w, c->Height());
            ref->FLastWidth = w;
            r = c->Left();
        }
        const QList<TCtrlRef*> etires = visibles(cGroupeEtire);
        if (r - l > 0 && !etires.isEmpty()) {
            Integer espaces = 0;
            for (TCtrlRef* ref : FGroupes[cGroupeEtire])
                espaces += 2 * ref->FCtrlSpace;
            const Integer w = (r - l - espaces) / Integer(etires.size());
            for (TCtrlRef* ref : etires) {
                TControl* c = ref->FCtrl.Get();
                c->SetBounds(l + ref->FCtrlSpace, (h - c->Height()) / 2, w, c->Height());
                ref->FLastWidth = w;
                l = c->Left() + c->Width() + ref->FCtrlSpace;
            }
        }
    }

    // 6. Tab order: left, stretched, right from the last, named buttons, fixed buttons.
    Integer ordre = 0;
    auto numeroter = [&](TControl* c) {
        if (c && c->Visible() && c->Width() > 0 && EstFenetre(c))
            c->SetTabOrder(ordre++);
    };
    for (TCtrlRef* ref : FGroupes[cGroupeGauche])
        numeroter(ref->FCtrl.Get());
    for (TCtrlRef* ref : FGroupes[cGroupeEtire])
        numeroter(ref->FCtrl.Get());
    for (qsizetype i = FGroupes[cGroupeDroite].size() - 1; i >= 0; --i)
        numeroter(FGroupes[cGroupeDroite][i]->FCtrl.Get());
    for (TCVBoutonTitre* b : FBoutonsNommes)
        numeroter(b);
    for (int i = 1; i <= 8; ++i)
        numeroter(FBoutons[std::size_t(i)]);

    // 7.
    if (OnCtrlPosUpdated)
        OnCtrlPosUpdated(this);
    FRealignementNecessaire = false;
}

void TCVCustomPanelTitre::Paint()
{
    if (!Parent())
        return;
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    if (ABesoinRealignement())
        Realigner();
    if (FNiveauTitre == TypeTitre::TT_Secondaire) {
        c->Pen()->SetColor(DessinSimple() ? clBlack : CouleurSeparateurPalette);
        c->MoveTo(2, Height() - 2);
        c->LineTo(Width(), Height() - 2);
        c->Pen()->SetColor(clWhite);
        c->MoveTo(2, Height() - 1);
        c->LineTo(Width(), Height() - 1);
        const Integer d = FLibelle->Top() + (FLibelle->Height() - 3) / 2;
        c->Brush()->SetColor(clBlack);
        c->FillRect(TRect(5, d, 8, d + 3));
    }
}

void TCVCustomPanelTitre::ClicBouton(TObject* ASender)
{
    int numero = 0;
    for (int i = 1; i <= 8; ++i)
        if (FBoutons[std::size_t(i)] == ASender)
            numero = i;
    switch (numero) {
    case cBoutonBasculeCours:
        FAfficherCoursSelection = !FAfficherCoursSelection;
        if (OnBasculeCoursClick)
            OnBasculeCoursClick(ASender);
        break;
    case cBoutonPhoto:
        if (OnPhotoClick)
            OnPhotoClick(ASender);
        break;
    case cBoutonContact:
        if (OnContactClick)
            OnContactClick(ASender);
        break;
    case cBoutonAssistant:
        if (OnAssistantClick)
            OnAssistantClick(ASender);
        break;
    case cBoutonAide: ClicAide(ASender); break;
    case cBoutonPunaise:
        if (OnPunaiseClick)
            OnPunaiseClick(ASender);
        break;
    case cBoutonPleinEcran:
        if (OnPleinEcranClick)
            OnPleinEcranClick(ASender);
        break;
    case cBoutonConfiguration:
        if (OnConfigurationClick)
            OnConfigurationClick(ASender);
        break;
    default: break;
    }
}

void TCVCustomPanelTitre::ClicAide(TObject* ASender)
{
    if (!FIdentifiantAide.isEmpty())
        if (const Ref<IMonsieurFiche> assistant = MonsieurFicheRecense()) {
            assistant->AfficherAide(FIdentifiantAide);
            return;
        }
    if (OnAideClick)
        OnAideClick(ASender);
}

void TCVCustomPanelTitre::SourisLibelle(TObject* ASender, TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (OnMouseDown)
        OnMouseDown(ASender, AButton, AShift, X, Y);
}

void TCVCustomPanelTitre::ClicLibelle(TObject*)
{
    if (OnClick)
        OnClick(this);
}

void TCVCustomPanelTitre::DoubleClicLibelle(TObject*)
{
    if (OnDblClick)
        OnDblClick(this);
}
