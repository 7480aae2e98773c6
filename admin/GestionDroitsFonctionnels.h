#pragma once
// The functional-rights guard. The administration side answers the rights
// of any group or user from the user base; the connected-user side answers
// the questions of every screen and service from the connected user's group
// on the current data server, recomputed at each question so that a change
// the server broadcasts counts at once. Only the supervisor, the users
// table's own, has every right without a group: another super-user works
// with his group's rights and level.

#include "admin/I_GestionDroitsFonctionnels.h"

#include <functional>

class TBaseXiUTI;
struct IGestionBaseUtilisateurs;

// The rights a group of each level may hold at most.
TypeDroitsGroupeUtilisateurs MasqueDroitsAdministration();
TypeDroitsGroupeUtilisateurs MasqueDroitsModification();
TypeDroitsGroupeUtilisateurs MasqueDroitsRestreint();
TypeDroitsGroupeUtilisateurs MasqueDroitsDuNiveau(TypeGenreAutorisation AAutorisation);

class TGestionDroitsFonctionnelsAdmin : public TObjetInterfacable, public virtual IGestionDroitsFonctionnelsAdmin
{
    CV_CLASSE(TGestionDroitsFonctionnelsAdmin, TObjetInterfacable)
    CV_INTERFACES(TGestionDroitsFonctionnelsAdmin, IGestionDroitsFonctionnelsAdmin)

    // The user base is asked of the manager at each question.
    explicit TGestionDroitsFonctionnelsAdmin(const Ref<IGestionBaseUtilisateurs>& AGestionnaire,
                                             TLiberation ALiberation = TLiberation::ALaDerniereReference);

    // The group's stored rights for this client within its level's mask;
    // raises EExceptionArticleInexistant for a group that does not exist.
    TypeDroitsFonctionnelsAdmin DroitsDuGroupe(Cardinal ANumeroGroupe) override;
    // Asks the server; false when the request failed.
    Boolean ModifierDroitsDuGroupe(Cardinal ANumeroGroupe, const TypeDroitsFonctionnelsAdmin& AIndicateurs) override;
    TypeDroitsFonctionnelsAdmin DroitsDeLUtilisateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) override;
    // An administration context prints, writes PDF files and sends e-mail.
    Boolean DroitImprimer() override { return true; }
    Boolean DroitGenererPDF() override { return true; }
    Boolean DroitImprimerOuGenererPDF() override { return true; }
    Boolean DroitEnvoyerEmail() override { return true; }

protected:
    TBaseXiUTI* BaseUTI() const;
    // Every right while the base's changes stay local; none here.
    virtual bool TousLesDroits() { return false; }
    TypeDroitsGroupeUtilisateurs EnsembleDuGroupe(Cardinal ANumeroGroupe);
    TypeDroitsGroupeUtilisateurs EnsembleDeLUtilisateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees);

private:
    Ref<IGestionBaseUtilisateurs> FGestionnaire;
};

// What the guard reads of the connection. Each is asked at each question;
// an absent one answers 0 or false.
struct TypeSourcesConnexion
{
    // The connected user's number in the users table; 0 when none.
    std::function<Cardinal()> NumeroUtilisateurConnecte;
    // The data server the connection works on; 0 when none.
    std::function<Cardinal()> NumeroServeurDonneesEnCours;
    // The main base is in a transaction whose changes are not sent.
    std::function<bool()> EnTransactionLocale;
    // The connection is in consultation mode.
    std::function<bool()> ModeConsultation;
};

class TGestionDroitsFonctionnelsBase : public TGestionDroitsFonctionnelsAdmin, public virtual IGestionDroitsFonctionnelsBase
{
    CV_CLASSE(TGestionDroitsFonctionnelsBase, TGestionDroitsFonctionnelsAdmin)
    CV_INTERFACES(TGestionDroitsFonctionnelsBase, IGestionDroitsFonctionnelsBase)

    TGestionDroitsFonctionnelsBase(const Ref<IGestionBaseUtilisateurs>& AGestionnaire, TypeSourcesConnexion ASources,
                                   TLiberation ALiberation = TLiberation::ALaDerniereReference);

    // The connected user's flags.
    TypeDroitsFonctionnelsAdmin DroitsUtilisateurConnecte();
    TGestionnaireElevateurDroitsFonctionnels& Elevateur() { return FElevateur; }

    Boolean DroitImprimer() override { return Indicateur(40); }
    Boolean DroitGenererPDF() override { return Indicateur(41); }
    Boolean DroitImprimerOuGenererPDF() override { return Indicateur(40) || Indicateur(41); }
    Boolean DroitEnvoyerEmail() override { return Indicateur(36); }

    TypeGenreAutorisation GenreAutorisationUtilisateurConnecte() override;
    Boolean DroitImprimerGenererPDFOuEnvoyerEmail() override { return Indicateur(40) || Indicateur(41) || Indicateur(36); }
    Boolean DroitImprimerOuEnvoyerEmail() override { return Indicateur(40) || Indicateur(36); }
    Ref<IElevateurDroitsFonctionnels> ElevateurDroits(const TypeDroitsFonctionnelsElevers& ADroits) override
    {
        return FElevateur.Elever(ADroits);
    }
    Boolean DroitReserverSallesEnCreantCours() override { return Indicateur(1); }
    Boolean DroitActiverUsageExclusif() override { return Indicateur(0); }
    Boolean DroitRechercherSallesPourCoursExistants() override { return Indicateur(2); }
    Boolean DroitGererSallesCoursAccesLimite() override { return Indicateur(3); }
    Boolean DroitConsulterCours() override { return NiveauAdminOuModif() || Indicateur(6); }
    Boolean DroitConsulterEnseignants() override { return NiveauAdminOuModif() || Indicateur(4); }
    Boolean DroitConsulterOccupationEnseignants() override { return NiveauAdminOuModif() || Indicateur(5); }
    Boolean DroitDecomptesHorairesMatieres() override { return Indicateur(7); }
    Boolean DroitDecomptesHorairesEnseignants() override { return Indicateur(8); }
    Boolean DroitDecomptesHorairesPromotions() override { return Indicateur(9); }
    Boolean DroitDecomptesHorairesSalles() override { return Indicateur(10); }
    Boolean DroitSimulerRechercheSalles() override { return Indicateur(35); }
    Boolean DroitCreerMatieres() override { return EnTransactionLocale() || Indicateur(11); }
    Boolean DroitSupprimerMatieres() override { return Indicateur(12); }
    Boolean DroitModifierMatieres() override { return Indicateur(13); }
    Boolean DroitCreerParents() override { return Indicateur(57); }
    Boolean DroitSupprimerParents() override { return Indicateur(58); }
    Boolean DroitModifierParents() override { return Indicateur(59); }
    Boolean DroitCreerEnseignants() override { return Indicateur(14); }
    Boolean DroitSupprimerEnseignants() override { return Indicateur(15); }
    Boolean DroitModifierEnseignants() override { return Indicateur(16); }
    Boolean DroitModifierAffectationsPromotions() override { return EstEleve(TypeDroitFonctionnelElever::dfe_AffecterEtudiantAPromotion) || Indicateur(100); }
    Boolean DroitModifierAffectationsTDOptions() override { return EstEleve(TypeDroitFonctionnelElever::dfe_AffecterEtudiantAPromotion) || Indicateur(101); }
    Boolean DroitCreerPromotions() override { return Indicateur(17); }
    Boolean DroitSupprimerPromotions() override { return Indicateur(18); }
    Boolean DroitModifierPromotions() override { return Indicateur(19); }
    Boolean DroitCreerTDOptions() override { return Indicateur(20); }
    Boolean DroitSupprimerTDOptions() override { return Indicateur(21); }
    Boolean DroitModifierTDOptions() override { return Indicateur(22); }
    Boolean DroitCreerEtudiants() override { return Indicateur(23); }
    Boolean DroitSupprimerEtudiants() override { return Indicateur(24); }
    Boolean DroitModifierEtudiants() override { return EstEleve(TypeDroitFonctionnelElever::dfe_ModificationDeEleveAutorise) || Indicateur(25); }
    Boolean DroitCreerSalles() override { return Indicateur(26); }
    Boolean DroitSupprimerSalles() override { return Indicateur(27); }
    Boolean DroitModifierSalles() override { return Indicateur(28); }
    Boolean DroitCreerCours() override { return EnTransactionLocale() || Indicateur(29); }
    Boolean DroitSupprimerCours() override { return EstEleve(TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee) || Indicateur(30); }
    Boolean DroitModifierCours() override { return EstEleve(TypeDroitFonctionnelElever::dfe_ModificationDeCoursAutorisee) || Indicateur(31); }
    Boolean DroitAnnulerCours() override { return Indicateur(80); }
    Boolean DroitGererTypesCours() override { return Indicateur(93); }
    Boolean DroitGererFamilles() override { return Indicateur(95); }
    Boolean DroitAffecterDonneesRubriques() override { return EstEleve(TypeDroitFonctionnelElever::dfe_AffecterFamillesAutorisee) || Indicateur(96); }
    Boolean DroitGererModelesCours() override { return Indicateur(99); }
    Boolean DroitLancerPlacementAutomatique() override { return Indicateur(32); }
    Boolean DroitRepartirCoursDansSalles() override { return Indicateur(33); }
    Boolean DroitUtiliserServiceWeb() override { return Indicateur(34); }
    Boolean DroitCreerCursusModules() override { return Indicateur(37); }
    Boolean DroitSupprimerCursusModules() override { return Indicateur(38); }
    Boolean DroitModifierCursusModules() override { return Indicateur(39); }
    Boolean DroitExporterICal() override { return Indicateur(42); }
    Boolean DroitEditerLettresEtSMSTypes() override { return Indicateur(43); }
    Boolean DroitEnvoyerSMS() override { return Indicateur(44); }
    Boolean DroitCreerCalendriers() override { return Indicateur(47); }
    Boolean DroitModifierCalendriers() override { return Indicateur(48); }
    Boolean DroitSupprimerCalendriers() override { return Indicateur(49); }
    Boolean DroitGenererPagesHTML() override { return Indicateur(45); }
    Boolean DroitCopierBase() override { return Indicateur(46); }
    Boolean DroitAccederAssiduite() override { return Indicateur(50); }
    Boolean DroitAccederEtatsRecapitulatifs() override { return Indicateur(52); }
    Boolean DroitAccederEnseignements() override { return Indicateur(94); }
    Boolean DroitAccederPlannings() override { return Indicateur(51); }
    Boolean DroitAccederCourriersSMS() override { return Indicateur(53); }
    Boolean DroitAccederStages() override { return Indicateur(54); }
    Boolean DroitDemanderReservationSallesAccesLimite() override { return Indicateur(55); }
    Boolean DroitDemanderReservationSallesOccupees() override { return Indicateur(56); }
    Boolean DroitConsulterCoutsHorairesEnseignants() override { return Indicateur(60); }
    Boolean DroitCoutsHorairesEnseignants() override { return Indicateur(61); }
    Boolean DroitConsulterCoutsHorairesSalles() override { return Indicateur(77); }
    Boolean DroitCoutsHorairesSalles() override { return Indicateur(78); }
    Boolean DroitConsulterFinancements() override { return Indicateur(97); }
    Boolean DroitCoutsHorairesFinancements() override { return Indicateur(98); }
    Boolean DroitConsulterPonderationsCours() override { return Indicateur(102); }
    Boolean DroitAccederNotation() override { return Indicateur(62); }
    Boolean DroitGererCalendriersNotation() override { return Indicateur(63); }
    Boolean DroitGererServicesNotation() override { return Indicateur(64); }
    Boolean DroitGererSousServices() override { return Indicateur(65); }
    Boolean DroitGererDevoirs() override { return Indicateur(66); }
    Boolean DroitGererNotes() override { return Indicateur(67); }
    Boolean DroitModifierParametresMoyennes() override { return Indicateur(68); }
    Boolean DroitConsulterRelevesBulletins() override { return Indicateur(69); }
    Boolean DroitGererMaquettesBulletins() override { return Indicateur(70); }
    Boolean DroitSaisirAppreciations() override { return Indicateur(71); }
    Boolean DroitConsulterResultats() override { return Indicateur(72); }
    Boolean DroitEnvoyerInfosConnexion() override { return Indicateur(73); }
    Boolean DroitExporter() override { return Indicateur(75); }
    Boolean DroitImporter() override { return Indicateur(76); }
    Boolean DroitSaisirAbsences() override { return Indicateur(81); }
    Boolean DroitSaisirRetards() override { return Indicateur(103); }
    Boolean DroitSaisirDispenses() override { return Indicateur(104); }
    Boolean DroitEditerMotifsAbsence() override { return Indicateur(82); }
    Boolean DroitGererPanneauxLumineux() override { return Indicateur(74); }
    Boolean DroitDeplacerCoursVerrouilles() override { return Indicateur(79); }
    Boolean DroitCreerRegroupements() override { return Indicateur(83); }
    Boolean DroitSupprimerRegroupements() override { return Indicateur(84); }
    Boolean DroitModifierRegroupements() override { return Indicateur(85); }
    Boolean DroitRecapitulatifCoursMatieres() override { return Indicateur(86); }
    Boolean DroitRecapitulatifCoursEnseignants() override { return Indicateur(87); }
    Boolean DroitRecapitulatifCoursPromotions() override { return Indicateur(88); }
    Boolean DroitRecapitulatifCoursSalles() override { return Indicateur(89); }
    Boolean DroitRecapitulatifCoursEtudiants() override { return Indicateur(90); }
    Boolean DroitGererCloturePeriode() override { return Indicateur(91); }
    Boolean DroitEnvoyerViaMaileva() override { return Indicateur(92); }
    Boolean DroitModifierMotsDePasseUtilisateurs() override { return Indicateur(105); }

protected:
    bool TousLesDroits() override { return EnTransactionLocale(); }

private:
    bool Indicateur(int AIndicateur) { return DroitsUtilisateurConnecte()[AIndicateur]; }
    bool EnTransactionLocale() const { return FSources.EnTransactionLocale && FSources.EnTransactionLocale(); }
    bool NiveauAdminOuModif();
    bool EstEleve(TypeDroitFonctionnelElever ADroit) const { return FElevateur.EstUnDroitElever(ADroit); }
    Cardinal NumeroUtilisateurConnecte() const;
    Cardinal NumeroServeurDonneesEnCours() const;

    TypeSourcesConnexion FSources;
    TGestionnaireElevateurDroitsFonctionnels FElevateur;
};

// The connected user's guard made and registered in the extension
// dictionary under both of its interfaces (the administration one and the
// base one), so that each caller finds the same object; answered for the
// composition root, which removes it at the end.
Ref<IGestionDroitsFonctionnelsBase> InstallerGestionDroitsFonctionnels(const Ref<IGestionBaseUtilisateurs>& AGestionnaire,
                                                                       TypeSourcesConnexion ASources);
void DesinstallerGestionDroitsFonctionnels();
