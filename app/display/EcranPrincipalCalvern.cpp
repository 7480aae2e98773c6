#include "app/display/EcranPrincipalCalvern.h"

#include "app/core/OptionsShell.h"
#include "app/core/TextesProduits.h"

#include "CommunProduits/Affichage/CVGraphicType.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/GestionSaisies.h"
#include "CommunProduits/Affichage/GestionSkin.h"
#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "platform/RegistreApplication.h"

#include "core/xi/BaseXi.h"

#include "compat/rtl/Format.h"
#include "compat/vcl/StdCtrls.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/win/Temps.h"

#include <QCoreApplication>

namespace {

constexpr Integer cLargeurMin = 1024;
constexpr Integer cHauteurMin = 700;

bool AvecCommandes()
{
    Ref<IInformationApplication> info;
    if (!TSingletonDictionnaireExtensions::TryGet(info))
        return false;
    const auto genre = info->GetGenreApplication();
    return genre == TypeGenreApplicationCalvern::GAC_Monoposte || genre == TypeGenreApplicationCalvern::GAC_NotaviaTeacher;
}

QString NomProduit()
{
    Ref<IInformationApplication> info;
    return TSingletonDictionnaireExtensions::TryGet(info) ? info->GetNomProduit() : QString();
}

} // namespace

// --- Common main window ------------------------------------------------------

class TCVFenetrePrincipaleCommune::TService : public TObjetInterfacable, public virtual IServiceCalvern
{
    CV_CLASSE(TService, TObjetInterfacable)
    CV_INTERFACES(TService, IServiceCalvern)
public:
    explicit TService(TCVFenetrePrincipaleCommune* AFenetre)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FFenetre(AFenetre)
    {
    }
    bool GetActif() override { return FFenetre && FFenetre->Actif; }
    void SetActif(bool AValeur) override
    {
        if (FFenetre)
            FFenetre->Actif = AValeur;
    }
    bool ExecuterService() override { return FFenetre ? FFenetre->ExecuterService() : true; }
    bool EntrerService() override
    {
        if (FEntrees > 0)
            return false;
        ++FEntrees;
        return true;
    }
    void SortirService() override { --FEntrees; }
    void Oublier() { FFenetre = nullptr; }

private:
    TCVFenetrePrincipaleCommune* FFenetre;
    Integer FEntrees = 0;
};

TCVFenetrePrincipaleCommune::TCVFenetrePrincipaleCommune(TComponent* AOwner)
    : TForm(AOwner), FService(Nouveau<TService>(this))
{
    SetColor(CouleurFondSkin());
    InitialiserPoliceSkin(Font());
    Font()->SetHeight(-11);
    // Another process of the same user asks through the stop socket.
    FEcouteArret = std::make_unique<TEcouteArretDemande>(QCoreApplication::applicationFilePath(), [] {
        if (Application())
            Application()->Terminate();
    });
}

TCVFenetrePrincipaleCommune::~TCVFenetrePrincipaleCommune()
{
    FEcouteArret.reset();
    dynamic_cast<TService*>(FService.Get())->Oublier();
}

bool TCVFenetrePrincipaleCommune::ExecuterService()
{
    const Cardinal maintenant = GetTickCount();
    if (FDernierPassage == 0 || maintenant - FDernierPassage > cIntervalleTraitement) {
        FDernierPassage = maintenant == 0 ? 1 : maintenant;
        TraitementPeriodique();
    }
    return true;
}

void TCVFenetrePrincipaleCommune::Restaurer()
{
    SetVisible(true);
    Widget()->showNormal();
    Widget()->raise();
}

bool TCVFenetrePrincipaleCommune::EstControleSaisie(TControl* AControle)
{
    return dynamic_cast<TEdit*>(AControle) || dynamic_cast<TComboBox*>(AControle) || dynamic_cast<TMemo*>(AControle) ||
           dynamic_cast<TListBox*>(AControle);
}

bool TCVFenetrePrincipaleCommune::TraiterRaccourci(Word AKey, TShiftState AShift)
{
    if (ToucheRaccourciPrioritaire(AKey, AShift))
        return true;
    if (TSingletonGestionSaisies::EstEnSaisie())
        return false;
    if (!Visible())
        return false;
    if (TControl* focus = TControl::DeWidget(QApplication::focusWidget()))
        if (EstControleSaisie(focus))
            return false;
    return RaccourciMenu(AKey, AShift);
}

void TCVFenetrePrincipaleCommune::DoShow()
{
    if (!FPremierAffichageFait) {
        FPremierAffichageFait = true;
        PremierAffichage();
    }
    inherited::DoShow();
}

// --- Client main window ------------------------------------------------------

TEcranPrincipalCalvern::TEcranPrincipalCalvern(TComponent* AOwner) : TCVFenetrePrincipaleCommune(AOwner)
{
    SetKeyPreview(true);
    FMenuBar = Nouveau<TCVSkinPanel>(this);
    FMenuBar->SetName(QStringLiteral("MenuBar"));
    FMenuBar->SetParent(this);
    FMenuBar->SetAlign(TAlign::alTop);
    FMenuBar->SetHeight(24);

    FNotifications = Nouveau<TCVSkinPanel>(this);
    FNotifications->SetName(QStringLiteral("Notifications"));
    FNotifications->SetParent(FMenuBar);
    FNotifications->SetAlign(TAlign::alRight);
    FNotifications->SetWidth(0);
    FNotifications->Font()->SetSize(12);

    FBoutonAide = Nouveau<TCVFlatBoutonImage>(this);
    FBoutonAide->SetParent(FMenuBar);
    FBoutonAide->SetNomImage(QStringLiteral("BtnAideEnLigne"));
    FBoutonAide->SetHint(RS_EcranPrincipalCalvern::SAideEnLigne.Texte());
    FBoutonAide->SetShowHint(true);
    FBoutonAide->SetAlignWithMargins(true);
    FBoutonAide->Margins()->SetBounds(0, 2, 3, 0);
    FBoutonAide->SetTabStop(false);
    FBoutonAide->SetAlign(TAlign::alRight);
    FBoutonAide->OnClick = TNotifyEvent::De<&TEcranPrincipalCalvern::SurAide>(this);

    FDrapeau = Nouveau<TImage>(this);
    FDrapeau->SetParent(FMenuBar);
    FDrapeau->SetAlignWithMargins(true);
    FDrapeau->Margins()->SetBounds(3, 0, 6, 0);
    FDrapeau->SetCenter(true);
    FDrapeau->SetStretch(false);
    FDrapeau->SetAlign(TAlign::alRight);
    {
        Ref<IInformationApplication> info;
        if (TSingletonDictionnaireExtensions::TryGet(info)) {
            const QString nom = NomImageDrapeau(info->GetPaysDistribution());
            std::unique_ptr<TGraphic, void (*)(TObject*)> image(nom.isEmpty() ? nullptr : ChargerIcone(TCVPngImage::Classe(), nom),
                                                                Liberer);
            if (image && image->Width() > 2)
                FDrapeau->Picture()->SetGraphic(image.get());
            FDrapeauEtranger = EstPaysEtranger(info->GetPaysDistribution());
        }
        FDrapeau->SetAutoSize(true);
    }

    FGroupeCommandes = Nouveau<TCVSkinPanel>(this);
    FGroupeCommandes->SetName(QStringLiteral("GroupeCommandes"));
    FGroupeCommandes->SetParent(this);
    FGroupeCommandes->SetAlign(TAlign::alTop);
    FGroupeCommandes->SetHeight(30);
    FGroupeCommandes->SetTop(FMenuBar->Height());

    FGroupeDeTravail = Nouveau<TCVControleCollectionAffichage>(this);
    FGroupeDeTravail->SetName(QStringLiteral("GroupeDeTravail"));
    FGroupeDeTravail->SetParent(FGroupeCommandes);
    FGroupeDeTravail->Alignement = TAlignementOnglets::AO_Droite;
    FGroupeDeTravail->CouleurNonSelectionne = 0;
    FGroupeDeTravail->SetParentColor(true);
    FGroupeDeTravail->AffecterSeparateur(Ref<IGestionPeintureSeparateur>(
        Nouveau<TGestionPeintureSeparateurCouleursFixes>(1, QList<TColor>{TColor(0x979797)})));

    FCommandes = Nouveau<TCVPanelTitre>(this);
    FCommandes->SetName(QStringLiteral("Commandes"));
    FCommandes->SetParent(FGroupeCommandes);
    FCommandes->SetAlign(TAlign::alLeft);
    FCommandes->SetWidth(0);

    FInfoMode = Nouveau<TCVSkinPanel>(this);
    FInfoMode->SetName(QStringLiteral("InfoMode"));
    FInfoMode->SetParent(FCommandes);
    FInfoMode->SetVisible(false);
    TFontStyles gras = FInfoMode->Font()->Style();
    gras.Inclure(TFontStyle::fsBold);
    FInfoMode->Font()->SetStyle(gras);

    FBoutonModeExclusif = Nouveau<TCVFlatBoutonImage>(this);
    FBoutonModeExclusif->SetParent(FInfoMode);
    FBoutonModeExclusif->SetNomImage(QStringLiteral("BtnModeExclusif"));
    FBoutonModeExclusif->SetVisible(false);

    FOnglets = Nouveau<TCVControleOngletsEtAffichages>(this);
    FOnglets->SetName(QStringLiteral("Onglets"));
    FOnglets->SetParent(this);
    FOnglets->SetAlign(TAlign::alTop);
    FOnglets->SetConfigurateurPolices(Ref<IConfigurateurPolices>(Nouveau<TConfigurateurPolicesGroupeDeTravail>(FOnglets->Font())));

    FEngine = Nouveau<TCVSkinPanel>(this);
    FEngine->SetName(QStringLiteral("Engine"));
    FEngine->SetParent(this);
    FEngine->SetAlignWithMargins(true);
    FEngine->Margins()->SetBounds(5, 5, 5, 5);
    FEngine->SetAlign(TAlign::alClient);
}

void TEcranPrincipalCalvern::Initialiser()
{
    inherited::Initialiser();
    if (IMoteurAffichage* moteur = Moteur()) {
        moteur->AttacherControles(FOnglets, FGroupeDeTravail);
        moteur->GetComposition()->SetHote(FEngine);
    }
    Ref<IInformationApplication> info;
    if (OptionsCommunProduits().GestionAppelAideEnLigne.actif && TSingletonDictionnaireExtensions::TryGet(info))
        FAide = std::make_unique<TGestionAppelAideEnLigne>(info, FMoteur);
    FBoutonAide->SetVisible(FAide != nullptr);
    if (TSingletonDictionnaireExtensions::TryGet(FListeBases))
        FListeBases->AbonnerEvenementsBase(TEvenementBaseEcranEvent::De<&TEcranPrincipalCalvern::EvenementBase>(this));
    FLogo = CreerLogo();
    if (FLogo)
        FLogo->SetParent(this);
    ApresCreation();
}

TEcranPrincipalCalvern::~TEcranPrincipalCalvern()
{
    if (FListeBases)
        FListeBases->DesabonnerEvenementsBase(TEvenementBaseEcranEvent::De<&TEcranPrincipalCalvern::EvenementBase>(this));
    ViderEvenements();
    FAide.reset();
}

IMoteurAffichage* TEcranPrincipalCalvern::Moteur()
{
    if (!FMoteur)
        TSingletonDictionnaireExtensions::TryGet(FMoteur);
    return FMoteur.Get();
}

void TEcranPrincipalCalvern::ViderEvenements()
{
    FGroupeDeTravail->OnPageActivate = {};
    FGroupeDeTravail->OnQueryPageActivate = {};
    FOnglets->OnAffichageActivate = {};
    FOnglets->OnQueryPageActivate = {};
    FOnglets->OnPageReady = {};
}

void TEcranPrincipalCalvern::Empiler()
{
    FMenuBar->SetTop(0);
    FGroupeCommandes->SetTop(FMenuBar->Top() + FMenuBar->Height());
    FOnglets->SetTop(FGroupeCommandes->Top() + FGroupeCommandes->Height());
}

void TEcranPrincipalCalvern::PremierAffichage()
{
    if (FLogo) {
        FLogo->SetAlign(TAlign::alClient);
        FLogo->SetDoubleBuffered(true);
    }
    FGroupeDeTravail->Alignement = TAlignementOnglets::AO_Droite;
    FGroupeCommandes->SetVisible(AvecCommandes());
    TPlacementFiche placement;
    if (RestaurerPlacementFiche(ClassName(), {}, QString(), 2, Ecran()->Moniteurs(), std::nullopt,
                                TSize{Width(), Height()}, placement)) {
        SetBoundsRect(placement.Rectangle);
        if (placement.Maximise)
            SetWindowState(TWindowState::wsMaximized);
    }
    FMenuCourant = MenuSansBase();
    ViderEvenements();
    FOnglets->SetVisible(false);
    FGroupeDeTravail->SetVisible(false);
    AfficherLogo(true);
    if (IMoteurAffichage* moteur = Moteur()) {
        FGroupeDeTravail->SetCollection(moteur->GetGroupesDeTravail());
        moteur->ActualiserGroupesDeTravail(true, true);
    }
    RafraichirCommandeModeExclusif();
    ActualiserModeAffichage();
    VerifierEcran();
}

void TEcranPrincipalCalvern::EvenementBase(TBaseXi* ABase, TypeEvenementBaseEcran AEvenement)
{
    switch (AEvenement) {
    case TypeEvenementBaseEcran::evt_AvantLectureDonnees: FCommandes->SetVisible(false); break;
    case TypeEvenementBaseEcran::evt_FinLectureBase: BaseOuverte(ABase); break;
    case TypeEvenementBaseEcran::evt_AvantFermetureBase: BaseFermee(); break;
    case TypeEvenementBaseEcran::evt_ApresFermetureBase: ActualiserModeAffichage(); break;
    case TypeEvenementBaseEcran::evt_DestructionBase: break;
    }
    SessionTravail(ABase, AEvenement);
    SurEvenementBase(ABase, AEvenement);
    if (IMoteurAffichage* moteur = Moteur())
        moteur->SetMenuPrincipal(FMenuCourant);
}

void TEcranPrincipalCalvern::EnregistrerBase(TBaseXi* ABase)
{
    QList<IMoteurAffichage*> moteurs;
    if (IMoteurAffichage* m = Moteur())
        moteurs << m;
    Ref<IMoteurAffichageParametre> parametres;
    if (TSingletonDictionnaireExtensions::TryGet(parametres))
        moteurs << parametres.Get();
    Ref<IMoteurAffichageParametresPref> preferences;
    if (TSingletonDictionnaireExtensions::TryGet(preferences))
        moteurs << preferences.Get();
    for (IMoteurAffichage* m : moteurs) {
        TDictionnaireObjetParClasse* dico = m->GetGroupesDeTravail() ? m->GetGroupesDeTravail()->Objets() : nullptr;
        if (!dico)
            continue;
        if (dico->PrmGet(TBaseXi::Classe(), true))
            dico->DeEnregistrerObjet(TBaseXi::Classe(), false);
        if (ABase)
            dico->EnregistrerObjet(TBaseXi::Classe(), ABase, false);
    }
}

void TEcranPrincipalCalvern::BaseOuverte(TBaseXi* ABase)
{
    FSansBase = false;
    FMenuCourant = MenuAvecBase(ABase);
    EnregistrerBase(ABase);
    Empiler();
    FGroupeCommandes->SetBounds(0, FGroupeCommandes->Top(), ClientWidth(), FGroupeCommandes->Height());
    FGroupeCommandes->SetVisible(true);
    FGroupeDeTravail->SetBounds(0, 0, FGroupeCommandes->Width(), FGroupeCommandes->Height());
    FGroupeDeTravail->OnPageActivate = TNotifyActionObjetAffichage::De<&TEcranPrincipalCalvern::SurPageGroupeActivee>(this);
    FGroupeDeTravail->OnQueryPageActivate = TNotifyQueryActionObjetAffichage::De<&TEcranPrincipalCalvern::SurDemandeActivation>(this);
    FOnglets->OnAffichageActivate = TNotifyActionObjetAffichage::De<&TEcranPrincipalCalvern::SurAffichageActive>(this);
    FOnglets->OnQueryPageActivate = TNotifyQueryActionObjetAffichage::De<&TEcranPrincipalCalvern::SurDemandeActivation>(this);
    FOnglets->OnPageReady = TNotifyActionObjetAffichage::De<&TEcranPrincipalCalvern::SurPagePrete>(this);
    if (IMoteurAffichage* moteur = Moteur()) {
        moteur->ActualiserGroupesDeTravail(true, true);
        moteur->NaviguerVersAdresse(AdresseAAfficher(), true);
    }
    FGroupeDeTravail->SetVisible(true);
    ActualiserModeAffichage();
    FTraitementPermis = true;
}

void TEcranPrincipalCalvern::BaseFermee()
{
    EnregistrerBase(nullptr);
    FTraitementPermis = false;
    FSansBase = true;
    FMenuCourant = MenuSansBase();
    FOnglets->SetVisible(false);
    FGroupeDeTravail->SetVisible(false);
    ViderEvenements();
    AfficherLogo(true);
    if (IMoteurAffichage* moteur = Moteur())
        moteur->AfficherAffichage(nullptr);
    Invalidate();
    FGroupeCommandes->SetVisible(AvecCommandes());
    FCommandes->SetVisible(AvecCommandes());
}

void TEcranPrincipalCalvern::SurPageGroupeActivee(TObject*, TObjetAffichage* AObjet)
{
    auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjet);
    if (Moteur() && Moteur()->GetGroupesDeTravail() && groupe)
        SelectionnerGroupe(groupe);
    else
        AfficherLogo(true);
}

void TEcranPrincipalCalvern::SelectionnerGroupe(TGroupeDeTravail* AGroupe)
{
    Ref<IGestionSkin> skin;
    if (TSingletonDictionnaireExtensions::TryGet(skin))
        skin->SetJeuxCouleursVariante(1, AGroupe->GetJeuCouleurs());
    FEngine->SetColor(CouleurFondSkin());
    FOnglets->SetGroupe(AGroupe->Onglets());
    FOnglets->SetVisible(true);
    Empiler();
    FGroupeDeTravail->Invalidate();
    AfficherLogo(false);
}

void TEcranPrincipalCalvern::SurDemandeActivation(TObject*, TObjetAffichage* AObjet, bool& AActiver)
{
    const bool saisieQuittee = TSingletonGestionSaisies::SortirSiEnSaisie(true);
    IMoteurAffichage* moteur = Moteur();
    if (saisieQuittee || (moteur && moteur->GetComposition()->ChangementEnCours())) {
        AActiver = false;
        return;
    }
    AActiver = true;
    DemandeActivation(AObjet, AActiver);
}

void TEcranPrincipalCalvern::SurAffichageActive(TObject*, TObjetAffichage* AObjet)
{
    if (AObjet)
        AffichageActive(AObjet);
}

void TEcranPrincipalCalvern::SurPagePrete(TObject*, TObjetAffichage*) { PagePrete(); }

void TEcranPrincipalCalvern::AffichageActive(TObjetAffichage* AAffichage)
{
    FEngine->SetVisible(false);
    if (IMoteurAffichage* moteur = Moteur())
        moteur->AfficherAffichage(dynamic_cast<TCVAffichage*>(AAffichage));
}

void TEcranPrincipalCalvern::PagePrete()
{
    FEngine->SetVisible(true);
    FEngine->Invalidate();
}

QString TEcranPrincipalCalvern::AdresseAAfficher()
{
    IMoteurAffichage* moteur = Moteur();
    if (!moteur)
        return QString();
    const QString adresse = moteur->GetComposition()->GetAdresseCourante();
    return moteur->EstAdresseValide(adresse) ? adresse : moteur->GetAdressePremierAffichage();
}

void TEcranPrincipalCalvern::ActualiserNavigation()
{
    if (IMoteurAffichage* moteur = Moteur()) {
        moteur->ActualiserGroupesDeTravail(true, true);
        moteur->NaviguerVersAdresse(moteur->GetComposition()->GetAdresseCourante(), true);
    }
}

void TEcranPrincipalCalvern::RafraichirCommandeModeExclusif() {}

bool TEcranPrincipalCalvern::ToucheRaccourciPrioritaire(Word AKey, TShiftState AShift)
{
    if (!(FGroupeDeTravail->Visible() || FOnglets->Visible()))
        return false;
    IMoteurAffichage* moteur = Moteur();
    return moteur && moteur->TraiterTouche(AKey, AShift);
}

void TEcranPrincipalCalvern::TraitementPeriodique()
{
    if (!FTraitementPermis)
        return;
    RafraichirCommandeModeExclusif();
    LargeurCommandes();
    if (!FCommandes->Visible())
        FCommandes->SetVisible(true);
}

void TEcranPrincipalCalvern::AfficherGroupes(bool AVisible)
{
    FGroupeDeTravail->SetVisible(AVisible);
    FGroupeDeTravail->Invalidate();
    FOnglets->Invalidate();
}

void TEcranPrincipalCalvern::AfficherOnglets(bool AVisible)
{
    FOnglets->SetVisible(AVisible);
    Empiler();
}

void TEcranPrincipalCalvern::AfficherLogo(bool AVisible)
{
    if (FLogo) {
        FLogo->SetVisible(AVisible);
        if (AVisible)
            FLogo->BringToFront();
    }
    const bool drapeau = AVisible && FDrapeau->Picture()->Width() > 0 && FDrapeauEtranger;
    FDrapeau->SetVisible(drapeau);
    if (drapeau)
        FDrapeau->SetLeft(FMenuBar->Width());
}

void TEcranPrincipalCalvern::SurAide(TObject*)
{
    if (FAide)
        FAide->OuvrirAideAffichageCourant(this);
}

TCVFlatBoutonImage* TEcranPrincipalCalvern::AjouterBoutonCommande(const QString& ANomImage, TNotifyEvent AClic)
{
    auto* bouton = Nouveau<TCVFlatBoutonImage>(this);
    bouton->SetParent(FCommandes);
    bouton->SetNomImage(ANomImage);
    bouton->OnClick = AClic;
    bouton->SetShowHint(true);
    Integer x = 0;
    for (Integer i = 0; i < FCommandes->ControlCount(); ++i)
        if (TControl* c = FCommandes->Controls(i); c != bouton && c->Visible())
            x = std::max(x, c->Left() + c->Width());
    bouton->SetBounds(x + 3, (FCommandes->Height() - bouton->Height()) / 2, bouton->Width(), bouton->Height());
    LargeurCommandes();
    return bouton;
}

void TEcranPrincipalCalvern::LargeurCommandes()
{
    Integer largeur = 0;
    for (Integer i = 0; i < FCommandes->ControlCount(); ++i)
        if (TControl* c = FCommandes->Controls(i); c->Visible())
            largeur = std::max(largeur, c->Left() + c->Width() + 3);
    if (largeur == FCommandes->Width())
        return;
    FCommandes->SetWidth(largeur);
    FGroupeDeTravail->Marge = largeur;
    FGroupeDeTravail->Actualiser();
    FGroupeDeTravail->Invalidate();
}

void TEcranPrincipalCalvern::ActualiserModeAffichage()
{
    const Byte genre = FSansBase ? 0 : GenreConsultation();
    QString texte;
    switch (genre) {
    case 2: texte = RS_EcranPrincipalCalvern::SConsultationAnneePrecedente.Texte(); break;
    case 3: texte = RS_EcranPrincipalCalvern::SConsultationArchive.Texte(); break;
    case 4: texte = RS_EcranPrincipalCalvern::SConsultationSauvegarde.Texte(); break;
    case 5: texte = RS_EcranPrincipalCalvern::SConsultationBaseLocale.Texte(); break;
    default: break;
    }
    if (!texte.isEmpty()) {
        FInfoMode->SetCaption(texte);
        FInfoMode->SetVisible(true);
        FBoutonModeExclusif->SetVisible(false);
        TBitmap mesure(1, 1);
        mesure.Canvas()->SetFont(FInfoMode->Font());
        FInfoMode->SetBounds(0, 0, mesure.Canvas()->TextWidth(texte) + 8, FCommandes->Height());
        SetModeCadre(1);
    } else {
        FInfoMode->SetVisible(false);
    TFontStyles gras = FInfoMode->Font()->Style();
    gras.Inclure(TFontStyle::fsBold);
    FInfoMode->Font()->SetStyle(gras);

    FBoutonModeExclusif = Nouveau<TCVFlatBoutonImage>(this);
    FBoutonModeExclusif->SetParent(FInfoMode);
    FBoutonModeExclusif->SetNomImage(QStringLiteral("BtnModeExclusif"));
    FBoutonModeExclusif->SetVisible(false);
        SetModeCadre(0);
    }
    RafraichirCommandeModeExclusif();
    LargeurCommandes();
    FCommandes->Invalidate();
}

void TEcranPrincipalCalvern::SetModeCadre(Byte AMode)
{
    const bool change = AMode != FModeCadre;
    FModeCadre = AMode;
    AppliquerCouleurCadre();
    if (change)
        Invalidate();
}

void TEcranPrincipalCalvern::AppliquerCouleurCadre()
{
    const bool special = FModeCadre != 0;
    if (special)
        Padding()->SetBounds(3, 3, 3, 3);
    const TColor couleur = special ? TColor(CouleurFondModeSpecial) : CouleurFondSkin();
    for (TControl* c : std::initializer_list<TControl*>{FGroupeCommandes, FOnglets, FInfoMode, FCommandes}) {
        c->SetColor(couleur);
        c->Invalidate();
    }
    // The frame: the window's own colour shows in its inner spacing.
    SetColor(special ? TColor(CouleurCadreModeSpecial) : CouleurFondSkin());
    if (!special)
        Padding()->SetBounds(0, 0, 0, 0);
    Realign();
}

QString TEcranPrincipalCalvern::AvertissementEcran(Integer ALargeur, Integer AHauteur, Integer ALargeurVue,
                                                   Integer AHauteurVue, const QString& AProduit)
{
    if (ALargeur < cLargeurMin || AHauteur < cHauteurMin)
        return Format(RS_EcranPrincipalCalvern::SResolutionInsuffisante.Texte(),
                      {ALargeur, AHauteur, cLargeurMin, cHauteurMin, AProduit});
    if (ALargeur > ALargeurVue && ALargeurVue > 0 && (ALargeurVue < cLargeurMin || AHauteurVue < cHauteurMin))
        return Format(RS_EcranPrincipalCalvern::SMiseALEchelle.Texte(), {Integer(100 * ALargeur / ALargeurVue), AProduit});
    return QString();
}

void TEcranPrincipalCalvern::VerifierEcran()
{
    const QString message = AvertissementEcran(Ecran()->Width(), Ecran()->Height(), Ecran()->Width(), Ecran()->Height(), NomProduit());
    if (!message.isEmpty())
        MessageInformation(message);
}

void TEcranPrincipalCalvern::DoHide()
{
    TPlacementFiche placement;
    placement.Maximise = WindowState() == TWindowState::wsMaximized;
    placement.Rectangle = BoundsRect();
    SauverPlacementFiche(ClassName(), {}, QString(), placement);
    inherited::DoHide();
}

void TEcranPrincipalCalvern::DoClose(TCloseAction& AAction)
{
    inherited::DoClose(AAction);
    if (AAction != TCloseAction::caNone && Application())
        Application()->Terminate();
}

void TEcranPrincipalCalvern::KeyDown(Word& AKey, TShiftState AShift)
{
    if (AKey == VK_F1 && FAide) {
        FAide->OuvrirAideAffichageCourant(this);
        AKey = 0;
        return;
    }
    if (TraiterRaccourci(AKey, AShift)) {
        AKey = 0;
        return;
    }
    inherited::KeyDown(AKey, AShift);
}

void TEcranPrincipalCalvern::WndProc(TMessage& AMessage)
{
    if (AMessage.Msg == WM_DPICHANGED) {
        AMessage.Result = 0;
        return;
    }
    if (AMessage.Msg == WM_SYSCOMMAND && (AMessage.WParam & 0xFFF0) == SC_MINIMIZE)
        if (IMoteurAffichage* moteur = Moteur())
            moteur->FermerRecherche();
    inherited::WndProc(AMessage);
}

// --- Stand-in of the product's window ----------------------------------------

namespace RS_EcranPrincipalMinimal {
CV_RESOURCESTRING(EcranPrincipalMinimal, SFichier, "Fichier")
CV_RESOURCESTRING(EcranPrincipalMinimal, SQuitter, "Quitter")
} // namespace RS_EcranPrincipalMinimal

TEcranPrincipalMinimal::TEcranPrincipalMinimal(TComponent* AOwner)
    : TEcranPrincipalCalvern(AOwner), FMenuSansBase(CreerMenu()), FMenuAvecBase(CreerMenu())
{
}

TMainMenu* TEcranPrincipalMinimal::CreerMenu()
{
    auto* menu = Nouveau<TMainMenu>(this);
    auto* fichier = Nouveau<TMenuItem>(menu);
    fichier->SetCaption(RS_EcranPrincipalMinimal::SFichier.Texte());
    menu->Items()->Add(fichier);
    auto* quitter = Nouveau<TMenuItem>(menu);
    quitter->SetCaption(RS_EcranPrincipalMinimal::SQuitter.Texte());
    quitter->OnClick = TNotifyEvent::De<&TEcranPrincipalMinimal::SurQuitter>(this);
    fichier->Add(quitter);
    return menu;
}

void TEcranPrincipalMinimal::SurQuitter(TObject*)
{
    if (Application())
        Application()->Terminate();
}

TControl* TEcranPrincipalMinimal::CreerLogo() { return Nouveau<TFicheLogo>(this); }
