#include "model/Type_AutorisationModeProfesseur.h"

TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant15_0_0& A)
{
    TypeRubriqueAutorisationProfesseur r;
    r.Accueil.Afficher = A.Accueil.Afficher;
    r.Cours.AutoriserCreationCours = A.Cours.AutoriserCreationCours;
    r.Cours.AutoriserModificationCours = A.Cours.AutoriserModificationCours;
    r.Cours.AutoriserSuppressionCours = A.Cours.AutoriserSuppressionCours;
    r.Cours.AutoriserAnnulationCours = A.Cours.AutoriserAnnulationCours;
    r.Cours.AutoriserPoseCoursNonPlace = A.Cours.AutoriserPoseCoursNonPlace;
    r.Cours.AutoriserDemandeSalle = A.Cours.AutoriserDemandeSalle;
    r.Cours.SaisieCommentaireSalle = A.Cours.SaisieCommentaireSalle;
    r.Cours.SaisieSalleOccupee = A.Cours.SaisieSalleOccupee;
    r.Cours.ConsulterHistoriqueDemande = A.Cours.ConsulterHistoriqueDemande;
    r.Cours.AutoriserSaisieJoursFeries = A.Cours.AutoriserSaisieJoursFeries;
    r.Cours.AutoriserSaisiePlagesIndisponibles = A.Cours.AutoriserSaisiePlagesIndisponibles;
    r.Cours.AutoriserKRTICal = A.Cours.AutoriserKRTICal;
    r.Cours.ConsulterRecapitulatifCours = A.Cours.ConsulterRecapitulatifCours;
    r.Cours.ConsulterCoursAnnules = A.Cours.ConsulterCoursAnnules;
    r.Cours.AutoriserSaisieIndisponibilites = A.Cours.AutoriserSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilites = A.Cours.LimiterSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilitesNombreSemaines = A.Cours.LimiterSaisieIndisponibilitesNombreSemaines;
    r.Cours.AutoriserSaisieIndisponibilitesDemiJournee = A.Cours.AutoriserSaisieIndisponibilitesDemiJournee;
    r.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire = A.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire;
    r.Cours.AutoriserSaisieOraux = A.Cours.AutoriserSaisieOraux;
    r.Enseignements.SaisirProgressions = A.Enseignements.SaisirProgressions;
    r.Enseignements.TailleMaxPieceJointe = A.Enseignements.TailleMaxPieceJointe;
    r.Enseignements.AutoriserConsultationEvaluations = A.Enseignements.AutoriserConsultationEvaluations;
    r.InfoPerso.ModifierInfosPerso = A.InfoPerso.ModifierInfosPerso;
    r.InfoPerso.ModifierIdentifiantEtMDP = A.InfoPerso.ModifierIdentifiantEtMDP;
    r.InfoPerso.ModifierPhoto = A.InfoPerso.ModifierPhoto;
    r.Notation.CreerSousServices = A.Notation.CreerSousServices;
    r.Notation.ModifierCoefficientServices = A.Notation.ModifierCoefficientServices;
    r.Notation.ModifierParametresCalculMoyenne = A.Notation.ModifierParametresCalculMoyenne;
    r.Notation.CreerDevoirs = A.Notation.CreerDevoirs;
    r.Notation.SaisieNotes = A.Notation.SaisieNotes;
    r.Notation.ConsulterReleveDeNotes = A.Notation.ConsulterReleveDeNotes;
    r.Notation.ConsulterBulletin = A.Notation.ConsulterBulletin;
    r.Notation.SaisieAppreciation = A.Notation.SaisieAppreciation;
    r.Notation.ConsulterResultats = A.Notation.ConsulterResultats;
    r.Notation.ConsulterSuivPluriannuel = A.Notation.ConsulterSuivPluriannuel;
    r.Notation.AfficherTousLesServices = A.Notation.AfficherTousLesServices;
    r.Absence.AutoriserSaisie = A.Absence.AutoriserSaisie;
    r.Absence.LimiterSaisieJoursPrecedents = A.Absence.LimiterSaisieJoursPrecedents;
    r.Absence.NombreLimiteJoursPrecedents = A.Absence.NombreLimiteJoursPrecedents;
    r.Absence.ConsulterReleveAbsences = A.Absence.ConsulterReleveAbsences;
    r.Absence.AutoriserSaisieSurAbsenceSecretaire = A.Absence.AutoriserSaisieSurAbsenceSecretaire;
    r.Autre.KRTEtRecapProfesseurs = A.Autre.KRTEtRecapProfesseurs;
    r.Autre.KRTEtRecapClasses = A.Autre.KRTEtRecapClasses;
    r.Autre.ListeIntervenantsClasses = A.Autre.ListeIntervenantsClasses;
    r.Autre.TrombinoscopeClasses = A.Autre.TrombinoscopeClasses;
    r.Autre.KRTEtRecapEleves = A.Autre.KRTEtRecapEleves;
    r.Autre.ListeEleves = A.Autre.ListeEleves;
    r.Autre.KRTSalles = A.Autre.KRTSalles;
    r.Autre.SallesLibres = A.Autre.SallesLibres;
    r.Autre.KRTMatieres = A.Autre.KRTMatieres;
    r.Autre.AccederLimiteClassesElevesConcernes = A.Autre.AccederLimiteClassesElevesConcernes;
    r.Autre.AccederLimiteProfesseurDuCoordinateur = A.Autre.AccederLimiteProfesseurDuCoordinateur;
    // Entry of absences, lateness and exemptions was one right.
    r.Absence.AutoriserSaisieAbsences = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieRetards = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieDispenses = A.Absence.AutoriserSaisie;
    return r;
}

TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant15_0_0& A)
{
    TypeModeAutorisationProfesseur r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r.APosition(i) = ConvertirRubrique(A.APosition(i));
    return r;
}

TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant14_0_0& A)
{
    TypeRubriqueAutorisationProfesseur r;
    r.Accueil.Afficher = A.Accueil.Afficher;
    r.Cours.AutoriserCreationCours = A.Cours.AutoriserCreationCours;
    r.Cours.AutoriserModificationCours = A.Cours.AutoriserModificationCours;
    r.Cours.AutoriserSuppressionCours = A.Cours.AutoriserSuppressionCours;
    r.Cours.AutoriserAnnulationCours = A.Cours.AutoriserAnnulationCours;
    r.Cours.AutoriserPoseCoursNonPlace = A.Cours.AutoriserPoseCoursNonPlace;
    r.Cours.AutoriserDemandeSalle = A.Cours.AutoriserDemandeSalle;
    r.Cours.SaisieCommentaireSalle = A.Cours.SaisieCommentaireSalle;
    r.Cours.SaisieSalleOccupee = A.Cours.SaisieSalleOccupee;
    r.Cours.ConsulterHistoriqueDemande = A.Cours.ConsulterHistoriqueDemande;
    r.Cours.AutoriserSaisieJoursFeries = A.Cours.AutoriserSaisieJoursFeries;
    r.Cours.AutoriserSaisiePlagesIndisponibles = A.Cours.AutoriserSaisiePlagesIndisponibles;
    r.Cours.AutoriserKRTICal = A.Cours.AutoriserKRTICal;
    r.Cours.ConsulterRecapitulatifCours = A.Cours.ConsulterRecapitulatifCours;
    r.Cours.ConsulterCoursAnnules = A.Cours.ConsulterCoursAnnules;
    r.Cours.AutoriserSaisieIndisponibilites = A.Cours.AutoriserSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilites = A.Cours.LimiterSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilitesNombreSemaines = A.Cours.LimiterSaisieIndisponibilitesNombreSemaines;
    r.Cours.AutoriserSaisieIndisponibilitesDemiJournee = A.Cours.AutoriserSaisieIndisponibilitesDemiJournee;
    r.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire = A.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire;
    r.Cours.AutoriserSaisieOraux = A.Cours.AutoriserSaisieOraux;
    r.Enseignements.SaisirProgressions = A.Enseignements.SaisirProgressions;
    r.Enseignements.TailleMaxPieceJointe = A.Enseignements.TailleMaxPieceJointe;
    r.InfoPerso.ModifierInfosPerso = A.InfoPerso.ModifierInfosPerso;
    r.InfoPerso.ModifierIdentifiantEtMDP = A.InfoPerso.ModifierIdentifiantEtMDP;
    r.Notation.CreerSousServices = A.Notation.CreerSousServices;
    r.Notation.ModifierCoefficientServices = A.Notation.ModifierCoefficientServices;
    r.Notation.ModifierParametresCalculMoyenne = A.Notation.ModifierParametresCalculMoyenne;
    r.Notation.CreerDevoirs = A.Notation.CreerDevoirs;
    r.Notation.SaisieNotes = A.Notation.SaisieNotes;
    r.Notation.ConsulterReleveDeNotes = A.Notation.ConsulterReleveDeNotes;
    r.Notation.ConsulterBulletin = A.Notation.ConsulterBulletin;
    r.Notation.SaisieAppreciation = A.Notation.SaisieAppreciation;
    r.Notation.ConsulterResultats = A.Notation.ConsulterResultats;
    r.Notation.ConsulterSuivPluriannuel = A.Notation.ConsulterSuivPluriannuel;
    r.Absence.AutoriserSaisie = A.Absence.AutoriserSaisie;
    r.Absence.LimiterSaisieJoursPrecedents = A.Absence.LimiterSaisieJoursPrecedents;
    r.Absence.NombreLimiteJoursPrecedents = A.Absence.NombreLimiteJoursPrecedents;
    r.Absence.ConsulterReleveAbsences = A.Absence.ConsulterReleveAbsences;
    r.Absence.AutoriserSaisieSurAbsenceSecretaire = A.Absence.AutoriserSaisieSurAbsenceSecretaire;
    r.Autre.KRTEtRecapProfesseurs = A.Autre.KRTEtRecapProfesseurs;
    r.Autre.KRTEtRecapClasses = A.Autre.KRTEtRecapClasses;
    r.Autre.ListeIntervenantsClasses = A.Autre.ListeIntervenantsClasses;
    r.Autre.TrombinoscopeClasses = A.Autre.TrombinoscopeClasses;
    r.Autre.KRTEtRecapEleves = A.Autre.KRTEtRecapEleves;
    r.Autre.ListeEleves = A.Autre.ListeEleves;
    r.Autre.KRTSalles = A.Autre.KRTSalles;
    r.Autre.SallesLibres = A.Autre.SallesLibres;
    r.Autre.KRTMatieres = A.Autre.KRTMatieres;
    r.Autre.AccederLimiteClassesElevesConcernes = A.Autre.AccederLimiteClassesElevesConcernes;
    r.Autre.AccederLimiteProfesseurDuCoordinateur = A.Autre.AccederLimiteProfesseurDuCoordinateur;
    // Entry of absences, lateness and exemptions was one right.
    r.Absence.AutoriserSaisieAbsences = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieRetards = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieDispenses = A.Absence.AutoriserSaisie;
    r.Notation.AfficherTousLesServices = true;
    return r;
}

TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant14_0_0& A)
{
    TypeModeAutorisationProfesseur r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r.APosition(i) = ConvertirRubrique(A.APosition(i));
    return r;
}

TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant13_0_0& A)
{
    TypeRubriqueAutorisationProfesseur r;
    r.Cours.AutoriserCreationCours = A.Cours.AutoriserCreationCours;
    r.Cours.AutoriserModificationCours = A.Cours.AutoriserModificationCours;
    r.Cours.AutoriserSuppressionCours = A.Cours.AutoriserSuppressionCours;
    r.Cours.AutoriserDemandeSalle = A.Cours.AutoriserDemandeSalle;
    r.Cours.SaisieCommentaireSalle = A.Cours.SaisieCommentaireSalle;
    r.Cours.SaisieSalleOccupee = A.Cours.SaisieSalleOccupee;
    r.Cours.ConsulterHistoriqueDemande = A.Cours.ConsulterHistoriqueDemande;
    r.Cours.AutoriserSaisieJoursFeries = A.Cours.AutoriserSaisieJoursFeries;
    r.Cours.AutoriserSaisiePlagesIndisponibles = A.Cours.AutoriserSaisiePlagesIndisponibles;
    r.Cours.AutoriserKRTICal = A.Cours.AutoriserKRTICal;
    r.Cours.ConsulterRecapitulatifCours = A.Cours.ConsulterRecapitulatifCours;
    r.Cours.ConsulterCoursAnnules = A.Cours.ConsulterCoursAnnules;
    r.Cours.AutoriserSaisieIndisponibilites = A.Cours.AutoriserSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilites = A.Cours.LimiterSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilitesNombreSemaines = A.Cours.LimiterSaisieIndisponibilitesNombreSemaines;
    r.Cours.AutoriserSaisieIndisponibilitesDemiJournee = A.Cours.AutoriserSaisieIndisponibilitesDemiJournee;
    r.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire = A.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire;
    r.Cours.AutoriserSaisieOraux = A.Cours.AutoriserSaisieOraux;
    r.Enseignements.SaisirProgressions = A.Enseignements.SaisirProgressions;
    r.Enseignements.TailleMaxPieceJointe = A.Enseignements.TailleMaxPieceJointe;
    r.InfoPerso.ModifierInfosPerso = A.InfoPerso.ModifierInfosPerso;
    r.InfoPerso.ModifierIdentifiantEtMDP = A.InfoPerso.ModifierIdentifiantEtMDP;
    r.Notation.CreerSousServices = A.Notation.CreerSousServices;
    r.Notation.ModifierCoefficientServices = A.Notation.ModifierCoefficientServices;
    r.Notation.ModifierParametresCalculMoyenne = A.Notation.ModifierParametresCalculMoyenne;
    r.Notation.CreerDevoirs = A.Notation.CreerDevoirs;
    r.Notation.SaisieNotes = A.Notation.SaisieNotes;
    r.Notation.ConsulterReleveDeNotes = A.Notation.ConsulterReleveDeNotes;
    r.Notation.ConsulterBulletin = A.Notation.ConsulterBulletin;
    r.Notation.SaisieAppreciation = A.Notation.SaisieAppreciation;
    r.Notation.ConsulterResultats = A.Notation.ConsulterResultats;
    r.Notation.ConsulterSuivPluriannuel = A.Notation.ConsulterSuivPluriannuel;
    r.Absence.AutoriserSaisie = A.Absence.AutoriserSaisie;
    r.Absence.LimiterSaisieJoursPrecedents = A.Absence.LimiterSaisieJoursPrecedents;
    r.Absence.NombreLimiteJoursPrecedents = A.Absence.NombreLimiteJoursPrecedents;
    r.Absence.ConsulterReleveAbsences = A.Absence.ConsulterReleveAbsences;
    r.Absence.AutoriserSaisieSurAbsenceSecretaire = A.Absence.AutoriserSaisieSurAbsenceSecretaire;
    r.Autre.KRTEtRecapProfesseurs = A.Autre.KRTEtRecapProfesseurs;
    r.Autre.KRTEtRecapClasses = A.Autre.KRTEtRecapClasses;
    r.Autre.ListeIntervenantsClasses = A.Autre.ListeIntervenantsClasses;
    r.Autre.TrombinoscopeClasses = A.Autre.TrombinoscopeClasses;
    r.Autre.KRTEtRecapEleves = A.Autre.KRTEtRecapEleves;
    r.Autre.ListeEleves = A.Autre.ListeEleves;
    r.Autre.KRTSalles = A.Autre.KRTSalles;
    r.Autre.SallesLibres = A.Autre.SallesLibres;
    r.Autre.KRTMatieres = A.Autre.KRTMatieres;
    r.Autre.AccederLimiteClassesElevesConcernes = A.Autre.AccederLimiteClassesElevesConcernes;
    r.Autre.AccederLimiteProfesseurDuCoordinateur = A.Autre.AccederLimiteProfesseurDuCoordinateur;
    // Entry of absences, lateness and exemptions was one right.
    r.Absence.AutoriserSaisieAbsences = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieRetards = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieDispenses = A.Absence.AutoriserSaisie;
    r.Notation.AfficherTousLesServices = true;
    r.Accueil.Afficher = true;
    return r;
}

TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant13_0_0& A)
{
    TypeModeAutorisationProfesseur r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r.APosition(i) = ConvertirRubrique(A.APosition(i));
    return r;
}

TypeRubriqueAutorisationProfesseur ConvertirRubrique(const TypeRubriqueAutorisationProfesseur_Avant12_0_1& A)
{
    TypeRubriqueAutorisationProfesseur r;
    r.Cours.AutoriserCreationCours = A.Cours.AutoriserCreationCours;
    r.Cours.AutoriserModificationCours = A.Cours.AutoriserModificationCours;
    r.Cours.AutoriserSuppressionCours = A.Cours.AutoriserSuppressionCours;
    r.Cours.AutoriserDemandeSalle = A.Cours.AutoriserDemandeSalle;
    r.Cours.SaisieCommentaireSalle = A.Cours.SaisieCommentaireSalle;
    r.Cours.SaisieSalleOccupee = A.Cours.SaisieSalleOccupee;
    r.Cours.ConsulterHistoriqueDemande = A.Cours.ConsulterHistoriqueDemande;
    r.Cours.AutoriserSaisieJoursFeries = A.Cours.AutoriserSaisieJoursFeries;
    r.Cours.AutoriserSaisiePlagesIndisponibles = A.Cours.AutoriserSaisiePlagesIndisponibles;
    r.Cours.AutoriserKRTICal = A.Cours.AutoriserKRTICal;
    r.Cours.ConsulterRecapitulatifCours = A.Cours.ConsulterRecapitulatifCours;
    r.Cours.ConsulterCoursAnnules = A.Cours.ConsulterCoursAnnules;
    r.Cours.AutoriserSaisieIndisponibilites = A.Cours.AutoriserSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilites = A.Cours.LimiterSaisieIndisponibilites;
    r.Cours.LimiterSaisieIndisponibilitesNombreSemaines = A.Cours.LimiterSaisieIndisponibilitesNombreSemaines;
    r.Cours.AutoriserSaisieIndisponibilitesDemiJournee = A.Cours.AutoriserSaisieIndisponibilitesDemiJournee;
    r.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire = A.Cours.AutoriserSaisieIndisponibiliteVoeuPasHoraire;
    r.Cours.AutoriserSaisieOraux = A.Cours.AutoriserSaisieOraux;
    r.Enseignements.SaisirProgressions = A.Enseignements.SaisirProgressions;
    r.Enseignements.TailleMaxPieceJointe = A.Enseignements.TailleMaxPieceJointe;
    r.InfoPerso.ModifierInfosPerso = A.InfoPerso.ModifierInfosPerso;
    r.InfoPerso.ModifierIdentifiantEtMDP = A.InfoPerso.ModifierIdentifiantEtMDP;
    r.Notation.CreerSousServices = A.Notation.CreerSousServices;
    r.Notation.ModifierCoefficientServices = A.Notation.ModifierCoefficientServices;
    r.Notation.ModifierParametresCalculMoyenne = A.Notation.ModifierParametresCalculMoyenne;
    r.Notation.CreerDevoirs = A.Notation.CreerDevoirs;
    r.Notation.SaisieNotes = A.Notation.SaisieNotes;
    r.Notation.ConsulterReleveDeNotes = A.Notation.ConsulterReleveDeNotes;
    r.Notation.ConsulterBulletin = A.Notation.ConsulterBulletin;
    r.Notation.SaisieAppreciation = A.Notation.SaisieAppreciation;
    r.Notation.ConsulterResultats = A.Notation.ConsulterResultats;
    r.Notation.ConsulterSuivPluriannuel = A.Notation.ConsulterSuivPluriannuel;
    r.Absence.AutoriserSaisie = A.Absence.AutoriserSaisie;
    r.Absence.LimiterSaisieJoursPrecedents = A.Absence.LimiterSaisieJoursPrecedents;
    r.Absence.NombreLimiteJoursPrecedents = A.Absence.NombreLimiteJoursPrecedents;
    r.Absence.ConsulterReleveAbsences = A.Absence.ConsulterReleveAbsences;
    r.Autre.KRTEtRecapProfesseurs = A.Autre.KRTEtRecapProfesseurs;
    r.Autre.KRTEtRecapClasses = A.Autre.KRTEtRecapClasses;
    r.Autre.ListeIntervenantsClasses = A.Autre.ListeIntervenantsClasses;
    r.Autre.TrombinoscopeClasses = A.Autre.TrombinoscopeClasses;
    r.Autre.KRTEtRecapEleves = A.Autre.KRTEtRecapEleves;
    r.Autre.ListeEleves = A.Autre.ListeEleves;
    r.Autre.KRTSalles = A.Autre.KRTSalles;
    r.Autre.SallesLibres = A.Autre.SallesLibres;
    r.Autre.KRTMatieres = A.Autre.KRTMatieres;
    r.Autre.AccederLimiteClassesElevesConcernes = A.Autre.AccederLimiteClassesElevesConcernes;
    r.Autre.AccederLimiteProfesseurDuCoordinateur = A.Autre.AccederLimiteProfesseurDuCoordinateur;
    // Entry of absences, lateness and exemptions was one right.
    r.Absence.AutoriserSaisieAbsences = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieRetards = A.Absence.AutoriserSaisie;
    r.Absence.AutoriserSaisieDispenses = A.Absence.AutoriserSaisie;
    r.Notation.AfficherTousLesServices = true;
    r.Accueil.Afficher = true;
    r.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
    return r;
}

TypeModeAutorisationProfesseur Convertir(const TypeModeAutorisationProfesseur_Avant12_0_1& A)
{
    TypeModeAutorisationProfesseur r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r.APosition(i) = ConvertirRubrique(A.APosition(i));
    return r;
}
