#pragma once
// The shell of the client's main window: a menu row, the row of commands
// and work groups, the tab-and-display bar and the area where the display
// engine shows the current display. It follows the opening and closing of
// the displayed base, frames the window in colour when the base is only
// consulted, shows the home logo when no base is open, checks the screen
// size and ends the application when a process of the same user asks it to
// stop.

#include "app/display/FicheLogo.h"
#include "app/display/GestionAppelAideEnLigne.h"
#include "app/display/MoteurAffichageMenu.h"

#include "app/core/FermetureApplicationsSoeurs.h"
#include "app/core/ServicesApplication.h"

#include "CommunProduits/Affichage/CVPanelTitre.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/vcl/Forms.h"

#include <memory>

class TBaseXi;

namespace RS_EcranPrincipalCalvern {
CV_RESOURCESTRING(EcranPrincipalCalvern, SAideEnLigne, "Accéder à l'aide en ligne")
CV_RESOURCESTRING(EcranPrincipalCalvern, SConsultationTemporaire, "Consultation temporaire")
CV_RESOURCESTRING(EcranPrincipalCalvern, SConsultationAnneePrecedente, "Consultation d'une année précédente")
CV_RESOURCESTRING(EcranPrincipalCalvern, SConsultationArchive, "Consultation d'une archive")
CV_RESOURCESTRING(EcranPrincipalCalvern, SConsultationSauvegarde, "Consultation d'une sauvegarde")
CV_RESOURCESTRING(EcranPrincipalCalvern, SConsultationBaseLocale, "Consultation d'une base locale")
CV_RESOURCESTRING(EcranPrincipalCalvern, SResolutionInsuffisante,
                  "La configuration de votre écran (%dx%d) est inférieure à la résolution minimum supportée (%dx%d).\r\n"
                  "Certains éléments de %s pourraient ne pas s'afficher correctement.\r\n\r\n"
                  "Nous vous recommandons de modifier vos paramètres d'affichage.")
CV_RESOURCESTRING(EcranPrincipalCalvern, SMiseALEchelle,
                  "Les paramètres d'affichage de Windows (%d%%) modifient la taille d'origine de vos applications. \r\n"
                  "Cela réduit la taille disponible et certains éléments de %s pourraient ne pas s'afficher correctement.\r\n\r\n"
                  "Nous vous recommandons de modifier vos paramètres d'affichage.")
} // namespace RS_EcranPrincipalCalvern

// The events of the base of rank 0 the main window follows.
CV_ENUM(TypeEvenementBaseEcran, evt_AvantLectureDonnees, evt_FinLectureBase, evt_AvantFermetureBase,
        evt_ApresFermetureBase, evt_DestructionBase)
using TEvenementBaseEcranEvent = TMethode<void(TBaseXi* ABase, TypeEvenementBaseEcran AEvenement)>;

// What the main window asks of the list of network bases.
struct IListeNetBasesEcran : virtual IInterface
{
    CV_INTERFACE(IListeNetBasesEcran, IInterface, "{8B3F2D61-4C7A-4E19-9A05-6D2E7F1B3C84}")
    virtual void AbonnerEvenementsBase(const TEvenementBaseEcranEvent& AEvenement) = 0;
    virtual void DesabonnerEvenementsBase(const TEvenementBaseEcranEvent& AEvenement) = 0;
    virtual bool BaseChargee() = 0;
    virtual bool ModeExclusifPermis() = 0;
};

// The base of the maker's main windows: an application service run by the
// main loop that spaces its periodic processing by 500 ms.
class TCVFenetrePrincipaleCommune : public TForm
{
    CV_CLASSE(TCVFenetrePrincipaleCommune, TForm)

    static constexpr Cardinal cIntervalleTraitement = 500;

    explicit TCVFenetrePrincipaleCommune(TComponent* AOwner = nullptr);
    ~TCVFenetrePrincipaleCommune() override;

    // The service the main loop runs.
    IServiceCalvern* Service() const { return FService.Get(); }
    virtual bool ExecuterService();
    virtual void PremierAffichage() {}
    virtual void Restaurer();
    virtual bool ToucheRaccourciPrioritaire(Word, TShiftState) { return false; }
    virtual bool EstControleSaisie(TControl* AControle);
    virtual bool RaccourciMenu(Word, TShiftState) { return false; }
    virtual void TraitementPeriodique() = 0;
    // The form's shortcut test.
    bool TraiterRaccourci(Word AKey, TShiftState AShift);
    bool EcouteArretActive() const { return FEcouteArret && FEcouteArret->Active(); }

    bool Actif = true;

protected:
    void DoShow() override;

    Cardinal FDernierPassage = 0;
    bool FPremierAffichageFait = false;

private:
    class TService;
    Ref<IServiceCalvern> FService;
    std::unique_ptr<TEcouteArretDemande> FEcouteArret;
};

class TEcranPrincipalCalvern : public TCVFenetrePrincipaleCommune
{
    CV_CLASSE(TEcranPrincipalCalvern, TCVFenetrePrincipaleCommune)

    explicit TEcranPrincipalCalvern(TComponent* AOwner = nullptr);
    ~TEcranPrincipalCalvern() override;

    // Made once the window exists (the virtual operations of the product's
    // window are then reachable).
    void Initialiser() override;

    virtual void BaseOuverte(TBaseXi* ABase);
    virtual void BaseFermee();
    virtual void PagePrete();
    virtual void AffichageActive(TObjetAffichage* AAffichage);
    virtual void DemandeActivation(TObjetAffichage*, bool&) {}
    virtual void SessionTravail(TBaseXi*, TypeEvenementBaseEcran) {}
    virtual void EvenementBase(TBaseXi* ABase, TypeEvenementBaseEcran AEvenement);
    virtual TControl* CreerLogo() { return nullptr; }
    virtual void ApresCreation() {}
    virtual void RafraichirCommandeModeExclusif();
    virtual QString AdresseAAfficher();
    virtual TMainMenu* MenuSansBase() = 0;
    virtual TMainMenu* MenuAvecBase(TBaseXi* ABase) = 0;
    // 0 for none; 2 previous year, 3 archive, 4 backup, 5 local base.
    virtual Byte GenreConsultation() = 0;
    virtual void ActualiserNavigation();
    virtual void SurEvenementBase(TBaseXi* ABase, TypeEvenementBaseEcran AEvenement) = 0;

    void PremierAffichage() override;
    void TraitementPeriodique() override;
    bool ToucheRaccourciPrioritaire(Word AKey, TShiftState AShift) override;

    // A picture button in the commands' title panel.
    TCVFlatBoutonImage* AjouterBoutonCommande(const QString& ANomImage, TNotifyEvent AClic);
    // The commands' panel as wide as its visible controls; the work-group
    // strip keeps that room free.
    void LargeurCommandes();
    void AfficherGroupes(bool AVisible);
    void AfficherOnglets(bool AVisible);
    void AfficherLogo(bool AVisible);
    void ActualiserModeAffichage();
    void SetModeCadre(Byte AMode);
    Byte ModeCadre() const { return FModeCadre; }
    // The warning the screen size calls for, empty when none.
    static QString AvertissementEcran(Integer ALargeur, Integer AHauteur, Integer ALargeurVue, Integer AHauteurVue,
                                      const QString& AProduit);
    void VerifierEcran();

    TCVSkinPanel* MenuBar() const { return FMenuBar; }
    TCVSkinPanel* GroupeCommandes() const { return FGroupeCommandes; }
    TCVControleCollectionAffichage* GroupeDeTravail() const { return FGroupeDeTravail; }
    TCVPanelTitre* Commandes() const { return FCommandes; }
    TCVSkinPanel* InfoMode() const { return FInfoMode; }
    TCVControleOngletsEtAffichages* Onglets() const { return FOnglets; }
    TCVSkinPanel* Engine() const { return FEngine; }
    TControl* Logo() const { return FLogo; }
    TCVFlatBoutonImage* BoutonAide() const { return FBoutonAide; }
    TImage* Drapeau() const { return FDrapeau; }
    TCVFlatBoutonImage* BoutonModeExclusif() const { return FBoutonModeExclusif; }
    TMainMenu* MenuCourant() const { return FMenuCourant; }
    IMoteurAffichage* Moteur();
    bool SansBase() const { return FSansBase; }

    TGestionAppelAideEnLigne* Aide() const { return FAide.get(); }

protected:
    void WndProc(TMessage& AMessage) override;
    // Saves the window's placement.
    void DoHide() override;
    // Closing the main window ends the application.
    void DoClose(TCloseAction& AAction) override;
    void KeyDown(Word& AKey, TShiftState AShift) override;
    void AppliquerCouleurCadre();

private:
    void SurAide(TObject*);
    void SurPageGroupeActivee(TObject*, TObjetAffichage* AObjet);
    void SurDemandeActivation(TObject*, TObjetAffichage* AObjet, bool& AActiver);
    void SurAffichageActive(TObject*, TObjetAffichage* AObjet);
    void SurPagePrete(TObject*, TObjetAffichage*);
    void SelectionnerGroupe(TGroupeDeTravail* AGroupe);
    void EnregistrerBase(TBaseXi* ABase);
    void Empiler();
    void ViderEvenements();

    TCVSkinPanel* FMenuBar;
    TCVSkinPanel* FGroupeCommandes;
    TCVControleCollectionAffichage* FGroupeDeTravail;
    TCVPanelTitre* FCommandes;
    TCVSkinPanel* FInfoMode;
    TCVControleOngletsEtAffichages* FOnglets;
    TCVSkinPanel* FEngine;
    TCVSkinPanel* FNotifications;
    TCVFlatBoutonImage* FBoutonAide;
    TImage* FDrapeau;
    TCVFlatBoutonImage* FBoutonModeExclusif;
    bool FDrapeauEtranger = false;
    TControl* FLogo = nullptr;
    TMainMenu* FMenuCourant = nullptr;
    Ref<IMoteurAffichage> FMoteur;
    Ref<IListeNetBasesEcran> FListeBases;
    std::unique_ptr<TGestionAppelAideEnLigne> FAide;
    Byte FModeCadre = 0;
    bool FSansBase = true;
    bool FTraitementPermis = false;
};

// The main window until the product's own one exists: "Fichier > Quitter"
// menus with and without base, no consultation kind, the home logo.
class TEcranPrincipalMinimal : public TEcranPrincipalCalvern
{
    CV_CLASSE(TEcranPrincipalMinimal, TEcranPrincipalCalvern)

    explicit TEcranPrincipalMinimal(TComponent* AOwner = nullptr);

    TMainMenu* MenuSansBase() override { return FMenuSansBase; }
    TMainMenu* MenuAvecBase(TBaseXi*) override { return FMenuAvecBase; }
    Byte GenreConsultation() override { return 0; }
    void SurEvenementBase(TBaseXi*, TypeEvenementBaseEcran) override {}
    TControl* CreerLogo() override;

private:
    TMainMenu* CreerMenu();
    void SurQuitter(TObject*);
    TMainMenu* FMenuSansBase;
    TMainMenu* FMenuAvecBase;
};
