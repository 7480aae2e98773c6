#include "app/display/CVControleCollectionAffichage.h"

#include "CommunProduits/Affichage/CVGraphicType.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vcl/Fenetres.h"
#include "compat/vcl/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QDateTime>

#include <cmath>

namespace {

Integer EspaceCote() { return AjusterDPI(6); }

void CopierPolice(TFont& ACible, const TFont* ASource, TColor ACouleur, bool AGras)
{
    if (ASource)
        ACible.Assign(ASource);
    ACible.SetColor(ACouleur);
    TFontStyles styles = ACible.Style();
    if (AGras)
        styles.Inclure(TFontStyle::fsBold);
    ACible.SetStyle(styles);
}

qint64 Maintenant() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

// --- Fonts -------------------------------------------------------------------

TConfigurateurPolicesStd::TConfigurateurPolicesStd(const TFont* APolice)
    : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    for (TFont* p : {&Desactive, &Courant, &Normal, &Survol})
        if (APolice)
            p->Assign(APolice);
}

TFont* TConfigurateurPolicesStd::PolicePour(TGraphicTab* AOnglet)
{
    if (!AOnglet->Enabled() || (AOnglet->Controle() && !AOnglet->Controle()->Enabled()))
        return &Desactive;
    if (AOnglet->EstCourant())
        return &Courant;
    return AOnglet->Survole() ? &Survol : &Normal;
}

TConfigurateurPolicesFixe::TConfigurateurPolicesFixe(const TFont* APolice) : TConfigurateurPolicesStd(APolice)
{
    CopierPolice(Desactive, APolice, clWhite, false);
    CopierPolice(Courant, APolice, clWhite, true);
    CopierPolice(Normal, APolice, clWhite, false);
    CopierPolice(Survol, APolice, clWhite, false);
}

bool TConfigurateurPolicesFixe::AvecOmbre(TGraphicTab* AOnglet) { return AOnglet->EstCourant(); }

TConfigurateurPolicesGroupeDeTravail::TConfigurateurPolicesGroupeDeTravail(const TFont* APolice)
    : TConfigurateurPolicesStd(APolice)
{
    CopierPolice(Desactive, APolice, clWhite, false);
    CopierPolice(Courant, APolice, clWhite, true);
    CopierPolice(Normal, APolice, clGray, false);
    CopierPolice(Survol, APolice, clWhite, true);
}

void TConfigurateurPolicesGroupeDeTravail::AffecterCouleurs(TColor ADesactive, TColor ACourant, TColor ANormal,
                                                            TColor ASurvol)
{
    Desactive.SetColor(ADesactive);
    Courant.SetColor(ACourant);
    Normal.SetColor(ANormal);
    Survol.SetColor(ASurvol);
}

TConfigurateurPolicesParametre::TConfigurateurPolicesParametre(const TFont* APolice) : TConfigurateurPolicesStd(APolice)
{
    CopierPolice(Normal, APolice, clWhite, false);
    CopierPolice(Desactive, APolice, clWhite, false);
    CopierPolice(Courant, APolice, clBlack, true);
    CopierPolice(Survol, APolice, clWhite, true);
}

bool TConfigurateurPolicesParametre::AvecOmbre(TGraphicTab* AOnglet) { return !AOnglet->EstCourant(); }

// --- Separators --------------------------------------------------------------

TGestionPeintureSeparateurCouleursFixes::TGestionPeintureSeparateurCouleursFixes(Integer AMode,
                                                                                 const QList<TColor>& ACouleurs)
    : TGestionPeintureSeparateurStd(AMode, Integer(ACouleurs.size())), FCouleurs(ACouleurs)
{
}

void TGestionPeintureSeparateurCouleursFixes::Dessiner(TCollectionAffichage*, TCanvas* ACanvas, const TRect& ARect)
{
    Integer decalage = 0;
    for (Integer i = 0; i < FCouleurs.size(); ++i) {
        decalage += i;
        ACanvas->Pen()->SetColor(FCouleurs.at(i));
        ACanvas->MoveTo(ARect.Left + decalage, ARect.Top + 2);
        ACanvas->LineTo(ARect.Left + decalage, ARect.Bottom);
    }
}

TGestionPeintureSeparateurCouleursGroupeDeTravail::TGestionPeintureSeparateurCouleursGroupeDeTravail()
    : TGestionPeintureSeparateurStd(1, 2), FImage(ChargerIcone(TCVPngImage::Classe(), QStringLiteral("SkinMenuNavigationHautSep")))
{
}

TGestionPeintureSeparateurCouleursGroupeDeTravail::~TGestionPeintureSeparateurCouleursGroupeDeTravail()
{
    if (FImage)
        Liberer(FImage);
}

void TGestionPeintureSeparateurCouleursGroupeDeTravail::Dessiner(TCollectionAffichage*, TCanvas* ACanvas,
                                                                 const TRect& ARect)
{
    if (FImage && FImage->Width() > 0)
        ACanvas->StretchDraw(TRect(ARect.Left, ARect.Top, ARect.Left + FImage->Width(), ARect.Bottom), FImage);
}

// --- Tab ---------------------------------------------------------------------

TGraphicTab::TGraphicTab(TCVControleCollectionAffichage* AControle, TObjetAffichage* AObjet)
    : TGraphicControl(AControle), FControle(AControle), FObjet(AObjet)
{
    SetParent(AControle);
    TControlStyle style = ControlStyle();
    style.Exclure(TControlStyleItem::csDoubleClicks);
    SetControlStyle(style);
    SetShowHint(false);
    SetHint(AObjet->Description);
    if (!AObjet->NomImage.isEmpty()) {
        FBoutonImage = Nouveau<TCVFlatBoutonImage>(this);
        FBoutonImage->SetNomImage(AObjet->NomImage);
        FBoutonImage->SetAllowAllUp(true);
        FBoutonImage->SetGroupIndex(0);
        FBoutonImage->SetVisible(false);
        FAvecMenu = false;
    }
    FReactivable = ReactivationPermise();
    SetEnabled(AObjet->GetActif() && AControle->Enabled());
    if (AControle->Orientation == TOrientationGraphicTab::OGT_Horizontal)
        SetBounds(0, 0, Width(), AControle->Height());
    else
        SetBounds(0, 0, AControle->Width(), Height());
    AppliquerTypeLibelle(AControle->TypeLibelle());
}

TGraphicTab::~TGraphicTab()
{
    if (FControle && FControle->FOngletSurvole == this)
        FControle->FOngletSurvole = nullptr;
}

bool TGraphicTab::EstCourant() const
{
    return FObjet && FObjet->Collection && FObjet->Collection->ObjetAffichageCourant() == FObjet;
}

Integer TGraphicTab::LongueurLibelle(Integer ATypeLibelle)
{
    QString texte = FObjet->Libelle;
    if (ATypeLibelle == 1 && !FObjet->LibelleCourt.isEmpty())
        texte = FObjet->LibelleCourt;
    TBitmap mesure(1, 1);
    mesure.Canvas()->SetFont(FControle->ConfigurateurPolices()->PoliceMesure());
    return std::max<Integer>(40, mesure.Canvas()->TextWidth(texte) + 2 * EspaceCote());
}

Integer TGraphicTab::LargeurPour(Integer ATypeLibelle)
{
    if (FBoutonImage)
        return FBoutonImage->Width();
    return LongueurLibelle(ATypeLibelle);
}

void TGraphicTab::AppliquerTypeLibelle(Integer ATypeLibelle)
{
    FLibelle = (ATypeLibelle == 1 && !FObjet->LibelleCourt.isEmpty()) ? FObjet->LibelleCourt : FObjet->Libelle;
    const Integer longueur = LargeurPour(ATypeLibelle);
    if (FControle->Orientation == TOrientationGraphicTab::OGT_Horizontal)
        SetBounds(Left(), Top(), longueur, FControle->Height());
    else
        SetBounds(Left(), Top(), FControle->Width(), longueur);
}

TColor TGraphicTab::CouleurSurvol()
{
    return FControle->UtiliserCouleursObjets ? FObjet->CouleurActive() : FControle->CouleurSurvolFixe;
}

TRect TGraphicTab::RectangleLibelle()
{
    TCanvas* canvas = Canvas();
    canvas->SetFont(FControle->ConfigurateurPolices()->PoliceMesure());
    const Integer l = canvas->TextWidth(FLibelle);
    const Integer h = canvas->TextHeight(FLibelle);
    const Integer largeur = std::min(l + 2 * EspaceCote(), Width());
    const Integer haut = (Height() - h) / 2;
    return TRect(0, haut, largeur, haut + h);
}

TPoint TGraphicTab::PointMenu() { return ClientToScreen(TPoint(0, Height())); }

bool TGraphicTab::ContientPoint(TPoint APoint) { return ClientRect().Contains(APoint); }

void TGraphicTab::Paint() { Dessiner(); }

void TGraphicTab::Dessiner()
{
    TCanvas* canvas = Canvas();
    const TRect r = ClientRect();
    if (!Enabled() || !FControle->Enabled()) {
        canvas->Brush()->SetColor(FControle->CouleurNonSelectionne);
        canvas->FillRect(r);
    } else if (EstCourant()) {
        canvas->Brush()->SetColor(FControle->UtiliserCouleursObjets ? FObjet->CouleurActive()
                                                                    : FControle->CouleurCouranteFixe);
        canvas->FillRect(r);
    } else {
        canvas->Brush()->SetColor(FControle->Color());
        canvas->FillRect(TRect(0, 0, r.Right, 2));
        canvas->Brush()->SetColor(FSurvol ? CouleurSurvol() : FControle->CouleurNonSelectionne);
        canvas->FillRect(TRect(0, 2, r.Right, r.Bottom));
    }
    DessinerLibelle();
}

void TGraphicTab::DessinerLibelle()
{
    TCanvas* canvas = Canvas();
    if (FBoutonImage) {
        if (TGraphic* image = FBoutonImage->ImageCourante())
            canvas->Draw(0, (Height() - image->Height()) / 2, image);
        return;
    }
    const TRect rect = RectangleLibelle();
    IConfigurateurPolices* polices = FControle->ConfigurateurPolices();
    canvas->SetFont(polices->PolicePour(this));
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    const QString ligne = FLibelle.section(QLatin1Char('\n'), 0, 0);
    const Cardinal format = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (polices->AvecOmbre(this)) {
        const TColor couleur = canvas->Font()->Color();
        canvas->Font()->SetColor(TColor(0x444444));
        TRect ombre = rect;
        ombre.Offset(0, 1);
        canvas->DrawText(ligne, ombre, format);
        canvas->Font()->SetColor(couleur);
        TRect place = rect;
        canvas->DrawText(ligne, place, format);
    } else {
        TRect place = rect;
        place.Offset(0, -1);
        canvas->DrawText(ligne, place, format);
    }
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TGraphicTab::MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (AButton == TMouseButton::mbLeft)
        FAppuye = true;
    else if (AButton == TMouseButton::mbRight)
        OuvrirMenu();
    inherited::MouseDown(AButton, AShift, X, Y);
}

void TGraphicTab::MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    FAppuye = false;
    inherited::MouseUp(AButton, AShift, X, Y);
    if (AButton == TMouseButton::mbLeft && ContientPoint(TPoint(X, Y)))
        Cliquer();
}

void TGraphicTab::MouseEnter()
{
    inherited::MouseEnter();
    if (!Enabled() || !FControle->Enabled())
        return;
    FSurvol = true;
    if (FControle->OnPageEnter)
        FControle->OnPageEnter(FControle, FObjet);
    if (!EstCourant())
        Invalidate();
    FControle->DemarrerSurvol(this);
}

void TGraphicTab::MouseLeave()
{
    inherited::MouseLeave();
    if (!Enabled() || FControle->MenuOuvert())
        return;
    if (FControle->FOngletSurvole == this)
        FControle->ArreterSurvol();
    FSurvol = false;
    if (FControle->OnPageLeave)
        FControle->OnPageLeave(FControle, FObjet);
    if (!EstCourant())
        Invalidate();
}

void TGraphicTab::Cliquer()
{
    if (!Enabled() || !FControle->Enabled())
        return;
    if (EstCourant() && !FReactivable)
        return;
    if (!FControle->DemanderActivation(this))
        return;
    FControle->ArreterSurvol();
    if (ActiverObjetAffichage(FObjet, false, true))
        FControle->PageActivee(this, true);
}

void TGraphicTab::RemplirMenu(TMenuItem* AParent, TObjetAffichage* AObjet)
{
    if (!AObjet->Enfants)
        return;
    for (Integer i = 0; i < AObjet->Enfants->Nombre(); ++i) {
        TObjetAffichage* enfant = AObjet->Enfants->GetItemFromIndex(i);
        if (!enfant->GetVisible())
            continue;
        auto* element = Nouveau<TMenuItem>(AParent);
        element->SetCaption(enfant->Libelle.isEmpty() ? enfant->ID + RS_CVControleCollectionAffichage::SOubliDescription.Texte()
                                                      : enfant->Libelle);
        element->SetTag(NativeInt(i));
        element->SetName(QString());
        AParent->Add(element);
        if (enfant->Enfants && enfant->Enfants->NombreVisibles() > 0)
            RemplirMenu(element, enfant);
        else
            element->OnClick = TNotifyEvent::De<&TGraphicTab::SurClicElement>(this);
        FObjetsMenu.insert(element->Numero(), enfant);
    }
}

TPopupMenu* TGraphicTab::CreerMenu()
{
    auto* menu = Nouveau<TPopupMenu>(FControle);
    menu->SetAlignment(TPopupAlignment::paLeft);
    FObjetsMenu.clear();
    RemplirMenu(menu->Items(), FObjet);
    SetColor(FObjet->CouleurFond());
    return menu;
}

void TGraphicTab::SurClicElement(TObject* ASender)
{
    TObjetAffichage* enfant = FObjetsMenu.value(static_cast<TMenuItem*>(ASender)->Numero());
    if (!enfant)
        return;
    TCVControleCollectionAffichage* controle = FControle;
    if (controle->DemanderActivation(this) && ActiverObjetAffichage(enfant, true, true))
        controle->Synchroniser(true);
}

void TGraphicTab::OuvrirMenu()
{
    if (!FAvecMenu || FControle->FMenuOuvert)
        return;
    TCVControleCollectionAffichage* controle = FControle;
    TPopupMenu* menu = CreerMenu();
    const TPoint point = PointMenu();
    controle->FMenuOuvert = true;
    try {
        menu->Popup(point.X, point.Y);
    } catch (...) {
        controle->FMenuOuvert = false;
        controle->MenuFerme();
        Liberer(menu);
        throw;
    }
    controle->FMenuOuvert = false;
    controle->MenuFerme();
    Liberer(menu);
}

// --- Strip -------------------------------------------------------------------

TCVControleCollectionAffichage::TCVControleCollectionAffichage(TComponent* AOwner) : TPanel(AOwner)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetShowCaption(false);
    SetStyleElements({});
    SetParentColor(false);
    SetParentFont(false);
    SetColor(CouleurFondSkin());
    Font()->SetSize(9);
    Font()->SetColor(clWindowText);
    SetHeight(23);
    FConfigurateur = Ref<IConfigurateurPolices>(Nouveau<TConfigurateurPolicesFixe>(Font()));
}

TCVControleCollectionAffichage::~TCVControleCollectionAffichage()
{
    FDestruction = true;
    ArreterSurvol();
    for (TGraphicTab* onglet : FOnglets)
        onglet->FControle = nullptr;
    FOnglets.clear();
}

TGraphicTab* TCVControleCollectionAffichage::CreerOnglet(TObjetAffichage* AObjet)
{
    return Nouveau<TGraphicTab>(this, AObjet);
}

void TCVControleCollectionAffichage::ViderOnglets()
{
    const auto onglets = FOnglets;
    FOnglets.clear();
    FOngletSurvole = nullptr;
    for (TGraphicTab* onglet : onglets)
        Liberer(onglet);
}

void TCVControleCollectionAffichage::SetCollection(TCollectionAffichage* ACollection)
{
    ArreterSurvol();
    ViderOnglets();
    FCollection = ACollection;
    if (!ACollection)
        return;
    TObjetAffichage* courant = ACollection->ObjetAffichageCourant();
    const bool sansCourant = Enabled() && (!courant || !courant->GetVisible() || !courant->GetActif());
    TGraphicTab* ongletCourant = nullptr;
    for (Integer i = ACollection->Nombre() - 1; i >= 0; --i) {
        TObjetAffichage* objet = ACollection->GetItemFromIndex(i);
        if (!objet->GetVisible())
            continue;
        TGraphicTab* onglet = CreerOnglet(objet);
        if (FOnglets.isEmpty() && sansCourant)
            ACollection->SetObjetAffichageCourant(objet);
        FOnglets.append(onglet);
        if (ACollection->ObjetAffichageCourant() == objet)
            ongletCourant = onglet;
    }
    Arranger();
    if (ongletCourant && Enabled())
        PageActivee(ongletCourant, false);
}

TGraphicTab* TCVControleCollectionAffichage::OngletDe(const TObjetAffichage* AObjet) const
{
    for (TGraphicTab* onglet : FOnglets)
        if (onglet->Objet() == AObjet)
            return onglet;
    return nullptr;
}

void TCVControleCollectionAffichage::AffecterSeparateur(const Ref<IGestionPeintureSeparateur>& APeintre)
{
    FSeparateur = APeintre;
    Arranger();
}

void TCVControleCollectionAffichage::Actualiser()
{
    if (!FCollection)
        return;
    Arranger();
    ChangementTypeLibelle();
}

TCVFlatBoutonImage* TCVControleCollectionAffichage::CreerBouton(const QString& ANom)
{
    auto* bouton = Nouveau<TCVFlatBoutonImage>(this);
    bouton->SetParent(this);
    bouton->SetNomImage(ANom);
    bouton->SetShowHint(true);
    bouton->OnClick = TNotifyEvent::De<&TCVControleCollectionAffichage::SurClicBouton>(this);
    return bouton;
}

void TCVControleCollectionAffichage::SurClicBouton(TObject* ASender)
{
    if (ASender == FBoutonArriere && FReculer)
        FReculer(ASender, false);
    else if (ASender == FBoutonAvant && FAvancer)
        FAvancer(ASender, false);
    else if (ASender == FBoutonRecherche && FRecherche)
        FRecherche(ASender, false);
}

void TCVControleCollectionAffichage::ConfigurerBoutons(Integer ABits, TActionBoutonCollection AReculer,
                                                       TActionBoutonCollection AAvancer,
                                                       TActionBoutonCollection ARecherche)
{
    FBoutons = ABits;
    FReculer = AReculer;
    FAvancer = AAvancer;
    FRecherche = ARecherche;
    if ((ABits & cBoutonRecherche) && !FBoutonRecherche) {
        FBoutonRecherche = CreerBouton(QStringLiteral("CommandeRecherche"));
        FBoutonRecherche->SetHint(RS_CVControleCollectionAffichage::SRechercher.Texte());
    }
    if ((ABits & cBoutonsHistorique) && !FBoutonArriere) {
        FBoutonArriere = CreerBouton(QStringLiteral("CommandeArriere"));
        FBoutonArriere->SetEnabled(false);
        FBoutonAvant = CreerBouton(QStringLiteral("CommandeAvant"));
        FBoutonAvant->SetEnabled(false);
        TControl* fiche = GetParentForm(this);
        FMenuHistorique = Nouveau<TPopupMenu>(fiche ? static_cast<TComponent*>(fiche) : static_cast<TComponent*>(this));
    }
    Arranger();
}

bool TCVControleCollectionAffichage::EstBoutDeRangee(TGraphicTab* AOnglet) const
{
    if (!FCollection)
        return false;
    // Tabs run from the last object to the first.
    if (Orientation == TOrientationGraphicTab::OGT_Vertical || Alignement == TAlignementOnglets::AO_Gauche)
        return !FOnglets.isEmpty() && FOnglets.first() == AOnglet;
    return !FOnglets.isEmpty() && FOnglets.last() == AOnglet;
}

bool TCVControleCollectionAffichage::AEcart(TGraphicTab* AOnglet) const
{
    return FSeparateur->Mode() != 1 || !Enabled() || !EstBoutDeRangee(AOnglet);
}

Integer TCVControleCollectionAffichage::EcartDe(TGraphicTab* AOnglet) const
{
    return AEcart(AOnglet) ? FSeparateur->Largeur() : 0;
}

void TCVControleCollectionAffichage::PlacerBoutons(Integer& ADebut, Integer& AFin)
{
    FReserveGauche = 0;
    FReserveDroite = 0;
    const bool droite = Alignement == TAlignementOnglets::AO_Droite;
    if (!FBoutonArriere && !FBoutonRecherche) {
        ADebut = droite ? Marge : 0;
        AFin = droite ? Width() : Width() - Marge;
        return;
    }
    ADebut = 3 + (droite ? Marge : 0);
    AFin = Width() - 3 - (droite ? 0 : Marge);
    Integer x = ADebut;
    for (TCVFlatBoutonImage* bouton : {FBoutonArriere, FBoutonAvant, FBoutonRecherche}) {
        if (!bouton)
            continue;
        bouton->SetVisible(Enabled());
        if (!bouton->Visible())
            continue;
        if (!droite)
            bouton->SetBounds(x, (Height() - bouton->Height() - 2) / 2 + 2, bouton->Width(), bouton->Height());
        x += bouton->Width() + 3;
    }
    FReserveGauche = x - ADebut;
}

void TCVControleCollectionAffichage::Arranger()
{
    if (!FSeparateur || !FCollection)
        return;
    const bool horizontal = Orientation == TOrientationGraphicTab::OGT_Horizontal;
    const bool droite = Alignement == TAlignementOnglets::AO_Droite;
    Integer debut = 0, fin = 0;
    PlacerBoutons(debut, fin);
    const Integer ecartTotal = [&] {
        Integer e = 0;
        for (TGraphicTab* onglet : FOnglets)
            e += EcartDe(onglet);
        return e;
    }();

    // The caption kind: long captions when they fit, else short ones.
    const Integer disponible = horizontal ? Width() - FReserveGauche - FReserveDroite - Marge : Height();
    const Integer ancienType = FTypeLibelle;
    FTypeLibelle = 1;
    for (Integer type = 0; type <= 1; ++type) {
        Integer total = ecartTotal;
        for (TGraphicTab* onglet : FOnglets)
            total += onglet->LargeurPour(type);
        if (total < disponible) {
            FTypeLibelle = type;
            break;
        }
    }

    if (horizontal) {
        Integer total = 0;
        for (TGraphicTab* onglet : FOnglets) {
            onglet->AppliquerTypeLibelle(FTypeLibelle);
            total += onglet->Width() + EcartDe(onglet);
        }
        const Integer reserves = FReserveGauche + FReserveDroite;
        if (reserves != 0)
            total += reserves + FSeparateur->Largeur();
        if (total > Width() - Marge) {
            TGraphicTab* courant = nullptr;
            Integer ecartsEntre = 0;
            for (TGraphicTab* onglet : FOnglets) {
                if (onglet->EstCourant())
                    courant = onglet;
                if (!EstBoutDeRangee(onglet))
                    ecartsEntre += FSeparateur->Largeur();
            }
            const Integer largeurCourant = courant ? courant->Width() : 0;
            const double denominateur = double(total - largeurCourant - ecartsEntre - reserves);
            if (denominateur > 0) {
                const double r = double(Width() - largeurCourant - Marge - ecartsEntre - reserves) / denominateur;
                for (TGraphicTab* onglet : FOnglets)
                    if (onglet != courant)
                        onglet->SetWidth(std::max<Integer>(0, Integer(std::trunc(onglet->Width() * r))));
            }
        }
        FLargeurTotale = total + Marge;

        if (!droite) {
            Integer x = debut + FReserveGauche;
            for (Integer i = FOnglets.size() - 1; i >= 0; --i) {
                TGraphicTab* onglet = FOnglets.at(i);
                onglet->SetBounds(x, 0, onglet->Width(), Height());
                x += onglet->Width() + EcartDe(onglet);
            }
        } else {
            Integer x = fin;
            for (TGraphicTab* onglet : FOnglets) {
                x -= EcartDe(onglet) + onglet->Width();
                onglet->SetBounds(x, 0, onglet->Width(), Height());
            }
            if (FBoutonArriere || FBoutonRecherche) {
                x -= 3;
                for (TCVFlatBoutonImage* bouton : {FBoutonRecherche, FBoutonAvant, FBoutonArriere}) {
                    if (!bouton || !bouton->Visible())
                        continue;
                    x -= bouton->Width();
                    bouton->SetBounds(x, (Height() - bouton->Height() - 2) / 2 + 2, bouton->Width(), bouton->Height());
                    x -= 3;
                }
            }
        }
    } else {
        Integer y = 0;
        for (Integer i = FOnglets.size() - 1; i >= 0; --i) {
            TGraphicTab* onglet = FOnglets.at(i);
            onglet->AppliquerTypeLibelle(FTypeLibelle);
            onglet->SetBounds(0, y, Width(), onglet->Height());
            y += onglet->Height() + EcartDe(onglet);
        }
    }
    if (FTypeLibelle != ancienType)
        ChangementTypeLibelle();
    Invalidate();
}

bool TCVControleCollectionAffichage::DemanderActivation(TGraphicTab* AOnglet)
{
    if (FPlacementEnCours)
        return false;
    if (!OnQueryPageActivate)
        return true;
    bool activer = true;
    OnQueryPageActivate(this, AOnglet->Objet(), activer);
    return activer;
}

void TCVControleCollectionAffichage::PageActivee(TGraphicTab* AOnglet, bool)
{
    if (OnPageActivate)
        OnPageActivate(this, AOnglet->Objet());
    Invalidate();
    for (TGraphicTab* onglet : FOnglets)
        onglet->Invalidate();
}

void TCVControleCollectionAffichage::Synchroniser(bool AGarder)
{
    if (!FCollection)
        return;
    if (!AGarder) {
        QList<TGraphicTab*> nouveaux;
        QList<TGraphicTab*> restants = FOnglets;
        for (Integer i = FCollection->Nombre() - 1; i >= 0; --i) {
            TObjetAffichage* objet = FCollection->GetItemFromIndex(i);
            TGraphicTab* onglet = OngletDe(objet);
            if (onglet) {
                if (!objet->GetVisible())
                    continue;
                restants.removeOne(onglet);
                onglet->SetEnabled(objet->GetActif() && Enabled());
                nouveaux.append(onglet);
            } else if (objet->GetVisible())
                nouveaux.append(CreerOnglet(objet));
        }
        FOnglets = nouveaux;
        for (TGraphicTab* onglet : restants) {
            if (FOngletSurvole == onglet)
                ArreterSurvol();
            Liberer(onglet);
        }
    }
    if (TGraphicTab* courant = OngletDe(FCollection->ObjetAffichageCourant())) {
        Arranger();
        PageActivee(courant, false);
    }
    Arranger();
}

TGraphicTab* TCVControleCollectionAffichage::ActiverParAdresse(const QString& AAdresse, bool AForcer)
{
    if (!FCollection)
        return nullptr;
    const QStringList parties = TCollectionAffichage::SplitAdresse(AAdresse);
    if (parties.isEmpty())
        return nullptr;
    TGraphicTab* onglet = nullptr;
    for (TGraphicTab* o : FOnglets)
        if (o->Objet()->ID.compare(parties.first(), Qt::CaseInsensitive) == 0)
            onglet = o;
    if (!onglet)
        return nullptr;
    if (FCollection->ObjetAffichageCourant() == onglet->Objet() && !AForcer)
        return nullptr;
    TObjetAffichage* noeud = onglet->Objet();
    bool surChaineCourante = FCollection->ObjetAffichageCourant() == noeud;
    for (Integer i = 1; i < parties.size() && noeud; ++i) {
        if (!noeud->Enfants) {
            noeud = nullptr;
            break;
        }
        TObjetAffichage* enfant = noeud->Enfants->GetItemFromID(parties.at(i));
        if (!enfant)
            enfant = noeud->Enfants->ObjetAffichageCourant();
        surChaineCourante = surChaineCourante && enfant && noeud->Enfants->ObjetAffichageCourant() == enfant;
        noeud = enfant;
    }
    const bool reussi = noeud ? ActiverObjetAffichage(noeud, !surChaineCourante, true)
                              : ActiverObjetAffichage(onglet->Objet(), true, true);
    if (!reussi)
        return onglet;
    Arranger();
    PageActivee(onglet, true);
    return onglet;
}

Integer TCVControleCollectionAffichage::HauteurPreferee()
{
    if (FOnglets.isEmpty())
        return Height();
    TBitmap mesure(1, 1);
    mesure.Canvas()->SetFont(FConfigurateur->PolicePour(FOnglets.first()));
    return mesure.Canvas()->TextHeight(QStringLiteral("0")) + 8;
}

void TCVControleCollectionAffichage::SetEnabled(bool AEnabled)
{
    inherited::SetEnabled(AEnabled);
    for (TGraphicTab* onglet : FOnglets)
        onglet->SetEnabled(AEnabled && onglet->Objet()->GetActif());
    if (!AEnabled) {
        if (FCollection)
            FCollection->SetObjetAffichageCourant(nullptr);
        ArreterSurvol();
    }
    Arranger();
}

void TCVControleCollectionAffichage::Resize()
{
    inherited::Resize();
    Arranger();
    Invalidate();
}

void TCVControleCollectionAffichage::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    if (!FSeparateur || FSeparateur->Mode() == 0 || !Enabled())
        return;
    const bool droite = Alignement == TAlignementOnglets::AO_Droite;
    for (TGraphicTab* onglet : FOnglets) {
        if (!AEcart(onglet))
            continue;
        const Integer largeur = FSeparateur->Largeur();
        const Integer x = droite ? onglet->Left() + onglet->Width() : onglet->Left() - largeur;
        FSeparateur->Dessiner(FCollection, canvas, TRect(x, 0, x + largeur, Height()));
    }
}

// --- Hover -------------------------------------------------------------------

void TCVControleCollectionAffichage::DemarrerSurvol(TGraphicTab* AOnglet)
{
    if (!FTimer) {
        FTimer = Nouveau<TTimer>(this);
        FTimer->SetEnabled(false);
        FTimer->SetInterval(cIntervalleSurvol);
        FTimer->SetOnTimer(TNotifyEvent::De<&TCVControleCollectionAffichage::SurTimer>(this));
    }
    FCompteurSurvol = 0;
    FOngletSurvole = AOnglet;
    FTimer->SetEnabled(true);
}

void TCVControleCollectionAffichage::ArreterSurvol()
{
    if (FTimer)
        FTimer->SetEnabled(false);
    FCompteurSurvol = 0;
    FOngletSurvole = nullptr;
}

void TCVControleCollectionAffichage::MenuFerme()
{
    FFermetureMenu = Maintenant();
    if (FOngletSurvole && !FOngletSurvole->ContientPoint(FOngletSurvole->ScreenToClient(TPoint(QCursor::pos().x(), QCursor::pos().y())))) {
        TGraphicTab* onglet = FOngletSurvole;
        ArreterSurvol();
        onglet->MouseLeave();
    }
}

void TCVControleCollectionAffichage::SurTimer(TObject*) { TickSurvol(); }

void TCVControleCollectionAffichage::TickSurvol()
{
    TGraphicTab* onglet = FOngletSurvole;
    if (!onglet) {
        ArreterSurvol();
        return;
    }
    if (!onglet->AvecMenu() || onglet->Appuye())
        return;
    const TPoint curseur(QCursor::pos().x(), QCursor::pos().y());
    if (FMenuOuvert) {
        // The menu is closed directly once the mouse is neither on the tab
        // nor over a menu.
        const bool surOnglet = onglet->ContientPoint(onglet->ScreenToClient(curseur)) || onglet->PointSurAncrageMenu(curseur);
        if (surOnglet || qobject_cast<QMenu*>(QApplication::widgetAt(QCursor::pos())))
            return;
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        return;
    }
    if (!onglet->ContientPoint(onglet->ScreenToClient(curseur))) {
        ArreterSurvol();
        onglet->MouseLeave();
        return;
    }
    const bool recent = FFermetureMenu >= 0 && Maintenant() - FFermetureMenu < cDelaiMenu;
    if (recent || FCompteurSurvol >= cDelaiMenu)
        onglet->OuvrirMenu();
    else
        FCompteurSurvol += cIntervalleSurvol;
}

// --- Navigation bar ----------------------------------------------------------

TCVControleOngletsEtAffichages* TGraphicOnglet::Barre() const
{
    return static_cast<TCVControleOngletsEtAffichages*>(Controle());
}

void TGraphicOnglet::Dessiner()
{
    TCVControleOngletsEtAffichages* barre = Barre();
    TCanvas* canvas = Canvas();
    const TRect r = ClientRect();
    if (!Enabled() || !barre->Enabled()) {
        canvas->Brush()->SetColor(barre->CouleurNonSelectionne);
        canvas->FillRect(r);
    } else if (EstCourant()) {
        if (barre->UtiliserCouleursObjets) {
            auto* groupe = barre->GroupeDeTravail();
            canvas->Brush()->SetColor(groupe ? groupe->GetJeuCouleurs().CouleurFoncee : Objet()->CouleurActive());
        } else
            canvas->Brush()->SetColor(barre->CouleurCouranteFixe);
        canvas->FillRect(r);
    } else if (barre->ImageFond) {
        canvas->StretchDraw(r, barre->ImageFond);
    } else {
        canvas->Brush()->SetColor(TColor(0x747474));
        canvas->FillRect(r);
    }
    DessinerLibelle();
}

TColor TGraphicOnglet::CouleurSurvol() { return Barre()->CouleurNonSelectionne; }

Integer TGraphicOnglet::LargeurPour(Integer ATypeLibelle)
{
    const Integer base = TGraphicTab::LargeurPour(ATypeLibelle);
    TOnglet* onglet = dynamic_cast<TOnglet*>(Objet());
    if (!onglet || !EstCourant() || !Objet()->GetActif() || !onglet->Enfants)
        return base;
    const Integer n = onglet->Enfants->NombreVisibles();
    if (n <= 0)
        return base;
    TCVControleOngletsEtAffichages* barre = Barre();
    const Integer taille = barre->TailleBouton();
    return base + n * (taille + 4) + (barre->Height() - taille - 1) + 4;
}

bool TGraphicOnglet::ContientPoint(TPoint APoint)
{
    if (!EstCourant())
        return TGraphicTab::ContientPoint(APoint);
    return TRect(0, 0, LongueurLibelle(Controle()->TypeLibelle()), Height()).Contains(APoint);
}

TCVFlatBoutonImageOptim::TCVFlatBoutonImageOptim(TComponent* AOwner) : TCVFlatBoutonImage(AOwner)
{
    // The display buttons of a bar behave as one radio group.
    SetGroupIndex(1);
}

void TCVFlatBoutonImageOptim::EtatModifie() { SetColor(EstEnfonce() ? clWhite : CouleurPropre); }

TCVControleOngletsEtAffichages::TCVControleOngletsEtAffichages(TComponent* AOwner)
    : TCVControleCollectionAffichage(AOwner)
{
    SetConfigurateurPolices(Ref<IConfigurateurPolices>(Nouveau<TConfigurateurPolicesFixe>(Font())));
    AffecterSeparateur(Ref<IGestionPeintureSeparateur>(Nouveau<TGestionPeintureSeparateurCouleursGroupeDeTravail>()));
    SetHeight(AjusterDPI(33));
    if (Screen()->PixelsPerInch() > 96) {
        TBitmap mesure(1, 1);
        mesure.Canvas()->SetFont(Font());
        FTailleBouton = Integer(21 * (mesure.Canvas()->TextHeight(QStringLiteral("0")) / 14.0));
    }
    FFenetre = AllocateHWnd(TWndMethod::De<&TCVControleOngletsEtAffichages::TraiterMessagePrive>(this));
}

TCVControleOngletsEtAffichages::~TCVControleOngletsEtAffichages()
{
    FDetruit = true;
    if (FFenetre) {
        KillTimer(FFenetre, cTimerDiffere);
        DeallocateHWnd(FFenetre);
        FFenetre = 0;
    }
    const auto boutons = FBoutons;
    FBoutons.clear();
    for (auto* b : boutons)
        Liberer(b);
}

TGraphicTab* TCVControleOngletsEtAffichages::CreerOnglet(TObjetAffichage* AObjet)
{
    return Nouveau<TGraphicOnglet>(this, AObjet);
}

TOnglets* TCVControleOngletsEtAffichages::Onglets() const { return dynamic_cast<TOnglets*>(Collection()); }

void TCVControleOngletsEtAffichages::SetGroupe(TOnglets* AOnglets)
{
    KillTimer(FFenetre, cTimerDiffere);
    FGroupe = AOnglets ? dynamic_cast<TGroupeDeTravail*>(AOnglets->Owner()) : nullptr;
    ConfigurateurPolices()->AffecterCouleurs(clWhite, clWhite, clWhite, clWhite);
    if (FGroupe)
        CouleurNonSelectionne = FGroupe->GetJeuCouleurs().CouleurFoncee;
    SetCollection(AOnglets);
    bool avecImage = false;
    if (AOnglets)
        for (Integer i = 0; i < AOnglets->Nombre() && !avecImage; ++i) {
            TOnglet* onglet = AOnglets->GetItemFromIndex(i);
            if (TAffichages* affichages = onglet->GetAffichages())
                for (Integer j = 0; j < affichages->Nombre() && !avecImage; ++j)
                    {
                    TGraphic* image = affichages->GetItemFromIndex(j)->Image;
                    avecImage = image && image->Width() > 0;
                }
        }
    SetHeight(AjusterDPI(avecImage ? 33 : 28));
}

void TCVControleOngletsEtAffichages::ViderOnglets()
{
    if (FFenetre)
        KillTimer(FFenetre, cTimerDiffere);
    const auto boutons = FBoutons;
    FBoutons.clear();
    for (auto* b : boutons)
        Liberer(b);
    inherited::ViderOnglets();
    Invalidate();
}

TGraphicTab* TCVControleOngletsEtAffichages::OngletCourant() const
{
    return Collection() ? OngletDe(Collection()->ObjetAffichageCourant()) : nullptr;
}

void TCVControleOngletsEtAffichages::ConstruireBoutons(TOnglet* AOnglet)
{
    const auto anciens = FBoutons;
    FBoutons.clear();
    for (auto* b : anciens)
        Liberer(b);
    TAffichages* affichages = AOnglet ? AOnglet->GetAffichages() : nullptr;
    if (!affichages)
        return;
    TGraphicTab* onglet = OngletDe(AOnglet);
    const TColor couleur = FGroupe ? FGroupe->GetJeuCouleurs().CouleurFoncee : TColor(0);
    for (Integer i = 0; i < affichages->Nombre(); ++i) {
        TAffichage* affichage = affichages->GetItemFromIndex(i);
        if (!affichage->GetVisible())
            continue;
        auto* bouton = Nouveau<TCVFlatBoutonImageOptim>(this);
        bouton->SetVisible(false);
        bouton->SetParent(this);
        bouton->SetParentColor(false);
        if (affichage->Image && affichage->Image->Width() > 0)
            bouton->AffecterImage(affichage->Image);
        const Integer haut = (onglet ? (onglet->Height() - FTailleBouton) / 2 + onglet->Top() : 0);
        bouton->SetBounds(-20, haut, FTailleBouton, FTailleBouton);
        bouton->SetShowHint(true);
        bouton->SetHint(affichage->Description);
        bouton->SetEnfonceSansClic(affichage->EstCourant());
        bouton->SetTag(NativeInt(i));
        bouton->CouleurPropre = couleur;
        bouton->SetColor(bouton->EstEnfonce() ? clWhite : couleur);
        bouton->OnClick = TNotifyEvent::De<&TCVControleOngletsEtAffichages::SurClicBoutonAffichage>(this);
        FBoutons.append(bouton);
    }
}

TCVFlatBoutonImageOptim* TCVControleOngletsEtAffichages::BoutonEnfonce() const
{
    for (auto* b : FBoutons)
        if (b->EstEnfonce())
            return b;
    return nullptr;
}

void TCVControleOngletsEtAffichages::PositionnerBoutons()
{
    TGraphicTab* onglet = OngletCourant();
    if (!Enabled() || !onglet || !onglet->Enabled() || FPlacementEnCours)
        return;
    FPlacementEnCours = true;
    Integer x = onglet->Left() + onglet->LongueurLibelle(TypeLibelle());
    for (auto* bouton : FBoutons) {
        const Integer e = bouton->EstEnfonce() ? (Height() - FTailleBouton - 1) / 2 : 0;
        bouton->SetLeft(x + e + (FTailleBouton - bouton->Width()) / 2);
        x += e + FTailleBouton + e + 4;
    }
    FPlacementEnCours = false;
    Invalidate();
}

void TCVControleOngletsEtAffichages::MasquerBoutons()
{
    if (FEnAttente)
        return;
    FEnAttente = true;
    FNombreDemandes = 1;
    for (auto* b : FBoutons)
        b->SetVisible(false);
    Invalidate();
}

void TCVControleOngletsEtAffichages::AfficherBoutons()
{
    PositionnerBoutons();
    for (auto* b : FBoutons) {
        b->SetVisible(true);
        if (b->EstEnfonce())
            b->Invalidate();
    }
    Invalidate();
    FEnAttente = false;
}

void TCVControleOngletsEtAffichages::DemanderMiseAJourBoutons(TObjetAffichage* AAffichage,
                                                              TCVFlatBoutonImageOptim* APrecedent)
{
    if (FDetruit || !Collection())
        return;
    if (FEnAttente) {
        ++FNombreDemandes;
        return;
    }
    if (APrecedent) {
        FEnAttente = true;
        FNombreDemandes = 1;
        PostMessage(FFenetre, WM_BOUTONSAFFICHAGE, WPARAM(reinterpret_cast<quintptr>(AAffichage)), 2);
    } else {
        MasquerBoutons();
        PostMessage(FFenetre, WM_BOUTONSAFFICHAGE, WPARAM(reinterpret_cast<quintptr>(AAffichage)), 1);
    }
}

bool TCVControleOngletsEtAffichages::DemanderActivationAffichage(TObjetAffichage* AAffichage)
{
    if (FPlacementEnCours)
        return false;
    if (!OnQueryPageActivate)
        return true;
    bool activer = true;
    OnQueryPageActivate(this, AAffichage, activer);
    return activer;
}

void TCVControleOngletsEtAffichages::SurClicBoutonAffichage(TObject* ASender)
{
    auto* bouton = static_cast<TCVFlatBoutonImageOptim*>(ASender);
    TOnglet* onglet = Collection() ? dynamic_cast<TOnglet*>(Collection()->ObjetAffichageCourant()) : nullptr;
    TAffichages* affichages = onglet ? onglet->GetAffichages() : nullptr;
    if (!affichages)
        return;
    TAffichage* affichage = affichages->GetItemFromIndex(Integer(bouton->Tag()));
    TCVFlatBoutonImageOptim* precedent = nullptr;
    for (auto* b : FBoutons)
        if (affichages->GetItemFromIndex(Integer(b->Tag())) == affichages->ObjetAffichageCourant())
            precedent = b;
    if (affichage && DemanderActivationAffichage(affichage) && ActiverObjetAffichage(affichage, false, true)) {
        for (auto* b : FBoutons)
            if (b != bouton)
                b->SetEnfonceSansClic(false);
        DemanderMiseAJourBoutons(affichage, precedent);
        return;
    }
    for (auto* b : FBoutons)
        b->SetEnfonceSansClic(b == precedent);
    Invalidate();
}

void TCVControleOngletsEtAffichages::PageActivee(TGraphicTab* AOnglet, bool AFlag)
{
    inherited::PageActivee(AOnglet, AFlag);
    TObjetAffichage* affichage = AOnglet->Objet()->Enfants ? AOnglet->Objet()->Enfants->ObjetAffichageCourant() : nullptr;
    DemanderMiseAJourBoutons(affichage, nullptr);
}

void TCVControleOngletsEtAffichages::DonnerNouvelle(TObjetAffichage* AAffichage)
{
    KillTimer(FFenetre, cTimerDiffere);
    TControl* fiche = GetParentForm(this);
    if (fiche && !fiche->Enabled()) {
        FAffichageDiffere = AAffichage;
        SetTimer(FFenetre, cTimerDiffere, cDelaiDiffere);
        return;
    }
    FAffichageDiffere = nullptr;
    if (OnAffichageActivate)
        OnAffichageActivate(this, AAffichage);
}

void TCVControleOngletsEtAffichages::TraiterMessagePrive(TMessage& AMessage)
{
    switch (AMessage.Msg) {
    case WM_PAGEPRETE:
        if (OnPageReady && Collection())
            OnPageReady(this, Collection()->ObjetAffichageCourant());
        break;
    case WM_BOUTONSAFFICHAGE: {
        auto* affichage = reinterpret_cast<TObjetAffichage*>(quintptr(AMessage.WParam));
        if (TGraphicTab* onglet = OngletCourant()) {
            if (AMessage.LParam == 1) {
                ConstruireBoutons(dynamic_cast<TOnglet*>(onglet->Objet()));
                Arranger();
                AfficherBoutons();
            } else if (AMessage.LParam == 2) {
                PositionnerBoutons();
                FEnAttente = false;
            }
        }
        FEnAttente = false;
        DonnerNouvelle(affichage);
        break;
    }
    case WM_RECONSTRUIREBOUTONS:
        if (TGraphicTab* onglet = OngletCourant())
            ConstruireBoutons(dynamic_cast<TOnglet*>(onglet->Objet()));
        break;
    case WM_TIMER:
        if (AMessage.WParam == cTimerDiffere) {
            KillTimer(FFenetre, cTimerDiffere);
            if (TObjetAffichage* differe = FAffichageDiffere)
                DonnerNouvelle(differe);
        }
        break;
    default:
        break;
    }
}

void TCVControleOngletsEtAffichages::Arranger()
{
    inherited::Arranger();
    if (Orientation == TOrientationGraphicTab::OGT_Horizontal && Collection())
        PositionnerBoutons();
}

void TCVControleOngletsEtAffichages::ChangementTypeLibelle()
{
    inherited::ChangementTypeLibelle();
    if (Orientation == TOrientationGraphicTab::OGT_Horizontal && Collection())
        PositionnerBoutons();
}

void TCVControleOngletsEtAffichages::Synchroniser(bool AGarder)
{
    inherited::Synchroniser(AGarder);
    if (Orientation == TOrientationGraphicTab::OGT_Horizontal && Collection())
        PositionnerBoutons();
}

void TCVControleOngletsEtAffichages::Paint()
{
    TCanvas* canvas = Canvas();
    if (ImageFond)
        canvas->StretchDraw(TRect(ReserveGauche(), 0, Width() + ImageFond->Width(), Height()), ImageFond);
    else {
        canvas->Brush()->SetColor(TColor(0x747474));
        canvas->FillRect(ClientRect());
    }
    if (ReserveGauche() != 0) {
        canvas->Brush()->SetColor(CouleurFondSkin());
        canvas->FillRect(TRect(0, 0, ReserveGauche(), Height()));
    }
    const TColor couleur = FGroupe ? FGroupe->GetJeuCouleurs().CouleurFoncee : TColor(0);
    for (auto* b : FBoutons)
        if (b->CouleurPropre != couleur) {
            b->CouleurPropre = couleur;
            b->SetColor(b->EstEnfonce() ? clWhite : couleur);
        }
    if (Separateur() && Separateur()->Mode() != 0 && Enabled())
        for (TGraphicTab* onglet : FOnglets) {
            const Integer largeur = Separateur()->Largeur();
            if (onglet != FOnglets.first() || Separateur()->Mode() != 1)
                Separateur()->Dessiner(Collection(), canvas,
                                       TRect(onglet->Left() - largeur, 0, onglet->Left(), Height()));
        }
}
