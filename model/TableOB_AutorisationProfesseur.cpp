#include "model/TableOB_AutorisationProfesseur.h"

void TXiAutorisationProfesseur::InitialiserEnregistrement(TypeAutorisationProfesseur& AProfil)
{
    AProfil = TypeAutorisationProfesseur();
    AProfil.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
    TypeRubriqueAutorisationProfesseur& net = AProfil.Autorisations[TypeModeConnectionProfesseur::MCP_Net];

    net.Accueil.Afficher = true;

    net.Cours.AutoriserKRTICal = true;
    net.Cours.ConsulterRecapitulatifCours = true;
    net.Cours.ConsulterCoursAnnules = true;
    net.Cours.AutoriserSaisieOraux = true;
    net.Cours.LimiterSaisieIndisponibilitesNombreSemaines = 2;

    net.Enseignements.SaisirProgressions = true;
    net.Enseignements.TailleMaxPieceJointe = 10;
    net.Enseignements.AutoriserConsultationEvaluations = true;

    net.InfoPerso.ModifierInfosPerso = true;
    net.InfoPerso.ModifierIdentifiantEtMDP = true;
    net.InfoPerso.ModifierPhoto = false;

    net.Notation.CreerSousServices = true;
    net.Notation.ModifierParametresCalculMoyenne = true;
    net.Notation.CreerDevoirs = true;
    net.Notation.SaisieNotes = true;
    net.Notation.ConsulterReleveDeNotes = true;
    net.Notation.ConsulterBulletin = true;
    net.Notation.SaisieAppreciation = true;
    net.Notation.ConsulterResultats = true;
    net.Notation.ConsulterSuivPluriannuel = true;
    net.Notation.AfficherTousLesServices = true;

    net.Absence.AutoriserSaisie = true;
    net.Absence.AutoriserSaisieAbsences = true;
    net.Absence.AutoriserSaisieRetards = true;
    net.Absence.AutoriserSaisieDispenses = true;
    net.Absence.LimiterSaisieJoursPrecedents = true;
    net.Absence.NombreLimiteJoursPrecedents = 3;
    net.Absence.ConsulterReleveAbsences = true;
    net.Absence.AutoriserSaisieSurAbsenceSecretaire = true;

    net.Autre.KRTEtRecapClasses = true;
    net.Autre.TrombinoscopeClasses = true;
    net.Autre.KRTEtRecapEleves = true;
    net.Autre.ListeEleves = true;
    net.Autre.KRTSalles = true;
    net.Autre.AccederLimiteClassesElevesConcernes = true;
}
