#pragma once
// The questions asked about functional rights: those of any group or user
// (administration screens), and those of the connected user (every screen,
// menu and service that offers an operation). The operations keep their
// slot order; the comments give the right each one reads.

#include "admin/DroitsFonctionnels.h"
#include "admin/ElevateurDroitsFonctionnels.h"

#include "core/object/ObjetInterfacable.h"

// The flags record as the rights interfaces carry it.
using TypeDroitsFonctionnelsAdmin = TypeIndicateursDroitsFonctionnels;

struct IGestionDroitsFonctionnelsAdmin : virtual IInterface
{
    CV_INTERFACE(IGestionDroitsFonctionnelsAdmin, IInterface, "{6206833A-B5C8-4F82-AEA6-2E469BE6F775}")
    // The flags of a group for this client.
    virtual TypeDroitsFonctionnelsAdmin DroitsDuGroupe(Cardinal ANumeroGroupe) = 0;
    // Asks the server to store them; false when the request failed.
    virtual Boolean ModifierDroitsDuGroupe(Cardinal ANumeroGroupe, const TypeDroitsFonctionnelsAdmin& AIndicateurs) = 0;
    // The flags of a user on a data server.
    virtual TypeDroitsFonctionnelsAdmin DroitsDeLUtilisateur(Cardinal ANumeroUtilisateur,
                                                             Cardinal ANumeroServeurDonnees) = 0;
    virtual Boolean DroitImprimer() = 0;             // right 56
    virtual Boolean DroitGenererPDF() = 0;           // right 57
    virtual Boolean DroitImprimerOuGenererPDF() = 0; // right 56 or 57
    virtual Boolean DroitEnvoyerEmail() = 0;         // right 55
};

// The connected user's rights on the current data server, recomputed at
// each question.
struct IGestionDroitsFonctionnelsBase : virtual IGestionDroitsFonctionnelsAdmin
{
    CV_INTERFACE(IGestionDroitsFonctionnelsBase, IGestionDroitsFonctionnelsAdmin,
                 "{AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}")
    // The access level of the connected user on the current data server.
    virtual TypeGenreAutorisation GenreAutorisationUtilisateurConnecte() = 0;
    virtual Boolean DroitReserverSallesEnCreantCours() = 0; // right 3 (flag 1)
    virtual Boolean DroitActiverUsageExclusif() = 0; // right 1 (flag 0)
    virtual Boolean DroitRechercherSallesPourCoursExistants() = 0; // right 4 (flag 2)
    virtual Boolean DroitGererSallesCoursAccesLimite() = 0; // right 5 (flag 3)
    virtual Boolean DroitConsulterCours() = 0; // right 101 (flag 6)
    virtual Boolean DroitConsulterEnseignants() = 0; // right 100 (flag 4)
    virtual Boolean DroitConsulterOccupationEnseignants() = 0; // right 102 (flag 5)
    virtual Boolean DroitDecomptesHorairesMatieres() = 0; // right 50 (flag 7)
    virtual Boolean DroitDecomptesHorairesEnseignants() = 0; // right 51 (flag 8)
    virtual Boolean DroitDecomptesHorairesPromotions() = 0; // right 52 (flag 9)
    virtual Boolean DroitDecomptesHorairesSalles() = 0; // right 53 (flag 10)
    virtual Boolean DroitSimulerRechercheSalles() = 0; // right 103 (flag 35)
    virtual Boolean DroitCreerMatieres() = 0; // right 6 (flag 11)
    virtual Boolean DroitSupprimerMatieres() = 0; // right 7 (flag 12)
    virtual Boolean DroitModifierMatieres() = 0; // right 8 (flag 13)
    virtual Boolean DroitCreerParents() = 0; // right 38 (flag 57)
    virtual Boolean DroitSupprimerParents() = 0; // right 39 (flag 58)
    virtual Boolean DroitModifierParents() = 0; // right 40 (flag 59)
    virtual Boolean DroitCreerEnseignants() = 0; // right 9 (flag 14)
    virtual Boolean DroitSupprimerEnseignants() = 0; // right 10 (flag 15)
    virtual Boolean DroitModifierEnseignants() = 0; // right 11 (flag 16)
    virtual Boolean DroitModifierAffectationsPromotions() = 0; // right 169 (flag 100)
    virtual Boolean DroitModifierAffectationsTDOptions() = 0; // right 170 (flag 101)
    virtual Boolean DroitCreerPromotions() = 0; // right 12 (flag 17)
    virtual Boolean DroitSupprimerPromotions() = 0; // right 13 (flag 18)
    virtual Boolean DroitModifierPromotions() = 0; // right 14 (flag 19)
    virtual Boolean DroitCreerTDOptions() = 0; // right 15 (flag 20)
    virtual Boolean DroitSupprimerTDOptions() = 0; // right 16 (flag 21)
    virtual Boolean DroitModifierTDOptions() = 0; // right 17 (flag 22)
    virtual Boolean DroitCreerEtudiants() = 0; // right 18 (flag 23)
    virtual Boolean DroitSupprimerEtudiants() = 0; // right 19 (flag 24)
    virtual Boolean DroitModifierEtudiants() = 0; // right 20 (flag 25)
    virtual Boolean DroitCreerSalles() = 0; // right 21 (flag 26)
    virtual Boolean DroitSupprimerSalles() = 0; // right 22 (flag 27)
    virtual Boolean DroitModifierSalles() = 0; // right 23 (flag 28)
    virtual Boolean DroitCreerCours() = 0; // right 24 (flag 29)
    virtual Boolean DroitSupprimerCours() = 0; // right 25 (flag 30)
    virtual Boolean DroitModifierCours() = 0; // right 26 (flag 31)
    virtual Boolean DroitAnnulerCours() = 0; // right 156 (flag 80)
    virtual Boolean DroitGererTypesCours() = 0; // right 164 (flag 93)
    virtual Boolean DroitGererFamilles() = 0; // right 165 (flag 95)
    virtual Boolean DroitAffecterDonneesRubriques() = 0; // right 166 (flag 96)
    virtual Boolean DroitGererModelesCours() = 0; // right 168 (flag 99)
    virtual Boolean DroitLancerPlacementAutomatique() = 0; // right 27 (flag 32)
    virtual Boolean DroitRepartirCoursDansSalles() = 0; // right 33 (flag 33)
    virtual Boolean DroitUtiliserServiceWeb() = 0; // right 28 (flag 34)
    virtual Boolean DroitCreerCursusModules() = 0; // right 30 (flag 37)
    virtual Boolean DroitSupprimerCursusModules() = 0; // right 31 (flag 38)
    virtual Boolean DroitModifierCursusModules() = 0; // right 32 (flag 39)
    // DroitImprimer: the operation of the administration interface, right 56 (flag 40).
    // DroitGenererPDF: the operation of the administration interface, right 57 (flag 41).
    virtual Boolean DroitExporterICal() = 0; // right 58 (flag 42)
    virtual Boolean DroitEditerLettresEtSMSTypes() = 0; // right 59 (flag 43)
    virtual Boolean DroitEnvoyerSMS() = 0; // right 34 (flag 44)
    // DroitImprimerOuGenererPDF: the operation of the administration interface, rights 56, 57 (flags 40, 41).
    virtual Boolean DroitImprimerGenererPDFOuEnvoyerEmail() = 0; // rights 56, 57, 55 (flags 40, 41, 36)
    virtual Boolean DroitImprimerOuEnvoyerEmail() = 0; // rights 56, 55 (flags 40, 36)
    virtual Boolean DroitCreerCalendriers() = 0; // right 67 (flag 47)
    virtual Boolean DroitModifierCalendriers() = 0; // right 60 (flag 48)
    virtual Boolean DroitSupprimerCalendriers() = 0; // right 68 (flag 49)
    virtual Boolean DroitGenererPagesHTML() = 0; // right 35 (flag 45)
    virtual Boolean DroitCopierBase() = 0; // right 42 (flag 46)
    virtual Boolean DroitAccederAssiduite() = 0; // right 61 (flag 50)
    virtual Boolean DroitAccederEtatsRecapitulatifs() = 0; // right 63 (flag 52)
    virtual Boolean DroitAccederEnseignements() = 0; // right 80 (flag 94)
    virtual Boolean DroitAccederPlannings() = 0; // right 62 (flag 51)
    virtual Boolean DroitAccederCourriersSMS() = 0; // right 64 (flag 53)
    virtual Boolean DroitAccederStages() = 0; // right 65 (flag 54)
    virtual Boolean DroitDemanderReservationSallesAccesLimite() = 0; // right 36 (flag 55)
    virtual Boolean DroitDemanderReservationSallesOccupees() = 0; // right 37 (flag 56)
    virtual Boolean DroitConsulterCoutsHorairesEnseignants() = 0; // right 66 (flag 60)
    virtual Boolean DroitCoutsHorairesEnseignants() = 0; // right 41 (flag 61)
    virtual Boolean DroitConsulterCoutsHorairesSalles() = 0; // right 74 (flag 77)
    virtual Boolean DroitCoutsHorairesSalles() = 0; // right 154 (flag 78)
    virtual Boolean DroitConsulterFinancements() = 0; // right 81 (flag 97)
    virtual Boolean DroitCoutsHorairesFinancements() = 0; // right 167 (flag 98)
    virtual Boolean DroitConsulterPonderationsCours() = 0; // right 82 (flag 102)
    virtual Boolean DroitAccederNotation() = 0; // right 69 (flag 62)
    virtual Boolean DroitGererCalendriersNotation() = 0; // right 43 (flag 63)
    virtual Boolean DroitGererServicesNotation() = 0; // right 44 (flag 64)
    virtual Boolean DroitGererSousServices() = 0; // right 45 (flag 65)
    virtual Boolean DroitGererDevoirs() = 0; // right 46 (flag 66)
    virtual Boolean DroitGererNotes() = 0; // right 153 (flag 67)
    virtual Boolean DroitModifierParametresMoyennes() = 0; // right 47 (flag 68)
    virtual Boolean DroitConsulterRelevesBulletins() = 0; // right 70 (flag 69)
    virtual Boolean DroitGererMaquettesBulletins() = 0; // right 48 (flag 70)
    virtual Boolean DroitSaisirAppreciations() = 0; // right 49 (flag 71)
    virtual Boolean DroitConsulterResultats() = 0; // right 71 (flag 72)
    virtual Boolean DroitEnvoyerInfosConnexion() = 0; // right 72 (flag 73)
    virtual Boolean DroitExporter() = 0; // right 73 (flag 75)
    virtual Boolean DroitImporter() = 0; // right 152 (flag 76)
    virtual Boolean DroitSaisirAbsences() = 0; // right 157 (flag 81)
    virtual Boolean DroitSaisirRetards() = 0; // right 171 (flag 103)
    virtual Boolean DroitSaisirDispenses() = 0; // right 172 (flag 104)
    virtual Boolean DroitEditerMotifsAbsence() = 0; // right 158 (flag 82)
    virtual Boolean DroitGererPanneauxLumineux() = 0; // right 151 (flag 74)
    virtual Boolean DroitDeplacerCoursVerrouilles() = 0; // right 155 (flag 79)
    virtual Boolean DroitCreerRegroupements() = 0; // right 159 (flag 83)
    virtual Boolean DroitSupprimerRegroupements() = 0; // right 160 (flag 84)
    virtual Boolean DroitModifierRegroupements() = 0; // right 161 (flag 85)
    virtual Boolean DroitRecapitulatifCoursMatieres() = 0; // right 75 (flag 86)
    virtual Boolean DroitRecapitulatifCoursEnseignants() = 0; // right 76 (flag 87)
    virtual Boolean DroitRecapitulatifCoursPromotions() = 0; // right 77 (flag 88)
    virtual Boolean DroitRecapitulatifCoursSalles() = 0; // right 78 (flag 89)
    virtual Boolean DroitRecapitulatifCoursEtudiants() = 0; // right 79 (flag 90)
    virtual Boolean DroitGererCloturePeriode() = 0; // right 162 (flag 91)
    // Raises the rights for as long as the handle lives.
    virtual Ref<IElevateurDroitsFonctionnels> ElevateurDroits(const TypeDroitsFonctionnelsElevers& ADroits) = 0;
    virtual Boolean DroitEnvoyerViaMaileva() = 0; // right 163 (flag 92)
    virtual Boolean DroitModifierMotsDePasseUtilisateurs() = 0; // right 220 (flag 105)
};
