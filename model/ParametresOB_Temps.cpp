#include "model/ParametresOB_Temps.h"

#include "model/MethodesCalendrier.h"
#include "model/MethodesDomaineOB.h"
#include "model/UtilitaireDatesDomainesHebdomadaires.h"

#include "core/valeurs/ParametresTypes.h"

namespace {

constexpr Integer CNombreSemainesDeReferenceCFA = 41;

} // namespace

TypeParametresTempsInitiaux ParametresTempsParDefaut()
{
    return ParametresTempsParDefaut(Date());
}

TypeParametresTempsInitiaux ParametresTempsParDefaut(TDateTime AAujourdhui)
{
    TypeParametresTempsInitiaux initiaux;
    initiaux.PremiereDate = TMethodesCalendrier::LundiLePlusProche(AAujourdhui);
    initiaux.JoursOuvres = TJourOB::CardinalEnEnsembleJoursOB(JoursLundiASamedi);
    initiaux.PlacesParHeure = 2;
    initiaux.HeuresParJour = 10;
    initiaux.NombreSemaines = 52;
    return initiaux;
}

// ---------------------------------------------------------------------------

TParametresTemps::TParametresTemps(TLectureCFAActive ACFAActive) : FCFAActive(std::move(ACFAActive))
{
    FJoursOuvres = Nouveau<TJoursOuvres>(static_cast<IProprietaireJoursOuvres*>(this));
}

TParametresTemps::~TParametresTemps()
{
    Liberer(FJoursOuvres);
}

void TParametresTemps::InitialiserParDefaut(const TypeParametresTempsInitiaux& AInitiaux)
{
    InitialiserParDefaut(AInitiaux, Now());
}

void TParametresTemps::InitialiserParDefaut(const TypeParametresTempsInitiaux& AInitiaux, TDateTime AMaintenant)
{
    FPremiereDate = AInitiaux.PremiereDate;
    FDomaineVerrouillage = TypeDomaine();
    FClotureAutomatique = false;
    FDateMajSMS = AMaintenant;
    FPlacesParJour = AInitiaux.PlacesParHeure * AInitiaux.HeuresParJour;
    FHeuresParJour = AInitiaux.HeuresParJour;
    FJoursOuvres->SetValeur(AInitiaux.JoursOuvres);
    FNombreSemaines = AInitiaux.NombreSemaines;
}

TypeParametresTempsInitiaux TParametresTemps::ParametresTempsInitiaux() const
{
    TypeParametresTempsInitiaux initiaux;
    initiaux.PremiereDate = GetPremiereDate();
    initiaux.JoursOuvres = FJoursOuvres->Valeur();
    initiaux.PlacesParHeure = PlacesParHeure();
    initiaux.HeuresParJour = GetHeuresParJour();
    initiaux.NombreSemaines = GetNombreSemaines();
    return initiaux;
}

void TParametresTemps::SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TParametresTemps_Base::SerialiserRollback(AFormateur, AFormat);
    TMethodesCardinal::Serialiser(TJourOB::EnsembleJoursOBEnCardinal(FJoursOuvres->Valeur()), AFormateur, AFormat);
}

void TParametresTemps::DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TParametresTemps_Base::DeserialiserRollback(AFormateur, AFormat);
    FJoursOuvres->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(TMethodesCardinal::Deserialiser(AFormateur, AFormat)));
}

// ---------------------------------------------------------------------------
// Dates of the year

TDateTime TParametresTemps::DateDuJourOBEtDeLaSemaine(TypeJourOB AJourOB, Integer ANoSemaine) const
{
    return TJourOB::DateDuJourOBEtDeLaSemaineNumero(GetPremiereDate(), AJourOB, ANoSemaine);
}

TDateTime TParametresTemps::DateDebut() const
{
    return DateDuJourOBEtDeLaSemaine(FJoursOuvres->RecupererLePremierJour(), 1);
}

TDateTime TParametresTemps::DateFin() const
{
    return DateDuJourOBEtDeLaSemaine(FJoursOuvres->RecupererLeDernierJour(), GetNombreSemaines());
}

TDateTime TParametresTemps::DateFinDerniereSemaine() const
{
    return DateDuJourOBEtDeLaSemaine(TypeJourOB::OB_Dimanche, GetNombreSemaines());
}

TDateTime TParametresTemps::MaintenantDansAnnee(TDateTime AMaintenant) const
{
    const TDateTime debut = DateDebut();
    if (debut > AMaintenant)
        return debut;
    const TDateTime fin = DateFin();
    if (fin < AMaintenant)
        return fin;
    return AMaintenant;
}

TDateTime TParametresTemps::AujourdhuiDansAnnee(TDateTime AMaintenant) const
{
    const TDateTime debut = DateDebut();
    if (debut > AMaintenant)
        return debut;
    const TDateTime fin = DateFin();
    if (fin < AMaintenant)
        return fin;
    return DateOf(AMaintenant);
}

TDateTime TParametresTemps::RamenerDateDansAnnee(TDateTime ADate) const
{
    const TDateTime debut = DateDebut();
    if (ADate < debut)
        return debut;
    const TDateTime fin = DateFin();
    if (ADate > fin)
        return fin;
    return ADate;
}

TIntervalDatetimeDynArray TParametresTemps::IntervallesAnnee() const
{
    return {TypeIntervalDateTime::Create(DateDebut(), DateFin())};
}

TIntervalDatetimeDynArray TParametresTemps::IntervallesSemainesAnnee() const
{
    return {TypeIntervalDateTime::Create(GetPremiereDate(), DateFinDerniereSemaine())};
}

TypeDomaine TParametresTemps::DomaineAnnee() const
{
    TypeDomaine domaine;
    domaine.AjouterIntervalle(1, qMin(GetNombreSemaines(), cv_domaine::CycleMax));
    return domaine;
}

Integer TParametresTemps::NombreSemainesDeReference() const
{
    const Integer semaines = GetNombreSemaines();
    if (FCFAActive && FCFAActive() && semaines > CNombreSemainesDeReferenceCFA)
        return CNombreSemainesDeReferenceCFA;
    return semaines;
}

// ---------------------------------------------------------------------------
// Places

Integer TParametresTemps::PlacesParHeure() const
{
    // A frame without hours has no places per hour; the services never
    // store one, but a frame read from an empty base still has to answer.
    const Integer heures = GetHeuresParJour();
    if (heures <= 0)
        return 0;
    return GetPlacesParJour() / heures;
}

Integer TParametresTemps::GetPlacesParSemaine() const
{
    if (!FJoursOuvres)
        return 0;
    return GetPlacesParJour() * FJoursOuvres->Count();
}

Integer TParametresTemps::PlaceDansJour(Integer APlace) const
{
    const Integer parJour = GetPlacesParJour();
    if (parJour <= 0)
        return 0;
    return APlace % parJour;
}

TypeJourOB TParametresTemps::JourOBDePlace(Integer APlace) const
{
    const Integer parJour = GetPlacesParJour();
    if (parJour <= 0)
        return TypeJourOB::OB_Lundi;
    return IJourDansLaGrilleEnIJourOB(APlace / parJour);
}

TypeJourOB TParametresTemps::IJourDansLaGrilleEnIJourOB(TypeJourGrille AJourDansLaGrille) const
{
    return TypeJourOB(FJoursOuvres->IJourDansLaGrilleEnIJourOB(AJourDansLaGrille));
}

Integer TParametresTemps::PremierePlaceDeJourOB(TypeJourOB AJourOB) const
{
    return FJoursOuvres->PremierePlaceDeJourOB(AJourOB, GetPlacesParJour());
}

Integer TParametresTemps::DernierePlaceDeJourOB(TypeJourOB AJourOB) const
{
    return FJoursOuvres->DernierePlaceDeJourOB(AJourOB, GetPlacesParJour());
}

Int64 TParametresTemps::PlacesEnMinutes(Int64 ANombrePlaces) const
{
    const Integer parHeure = PlacesParHeure();
    if (parHeure <= 0)
        return 0;
    return ANombrePlaces * 60 / parHeure;
}

Int64 TParametresTemps::MinutesEnPlaces(Int64 AMinutes) const
{
    const Integer parHeure = PlacesParHeure();
    if (parHeure <= 0)
        return 0;
    const Integer minutesParPlace = 60 / parHeure;
    if (minutesParPlace <= 0)
        return 0;
    return AMinutes / minutesParPlace;
}

// ---------------------------------------------------------------------------
// Weeks and days of dates

Integer TParametresTemps::NumeroSemaineDeDate(TDateTime ADate) const
{
    return TMethodesCalendrier::NumeroSemaine(ADate, GetPremiereDate());
}

Boolean TParametresTemps::SemaineEtJourDeDate(TDateTime ADate, Integer AMode, Integer& ASemaine, TypeJourOB& AJour) const
{
    ASemaine = 0;
    AJour = TypeJourOB::OB_Lundi;
    TDateTime date = ADate;
    if (!FJoursOuvres->EstUnJourOuvre(date)) {
        switch (AMode) {
        case SJD_Refuser:
            return false;
        case SJD_JourOuvrePrecedent: {
            // Without any working day the walk would only end at the edge
            // of the year: the answer is known.
            if (FJoursOuvres->Count() == 0)
                return false;
            const TDateTime premiereDate = GetPremiereDate();
            while (!FJoursOuvres->EstUnJourOuvre(date)) {
                date -= 1.0;
                if (date < premiereDate)
                    return false;
            }
            break;
        }
        case SJD_JourOuvreSuivant: {
            if (FJoursOuvres->Count() == 0)
                return false;
            const TDateTime fin = DateFinDerniereSemaine();
            while (!FJoursOuvres->EstUnJourOuvre(date)) {
                date += 1.0;
                if (date > fin)
                    return false;
            }
            break;
        }
        default:
            break;
        }
    }
    AJour = TJourOB::JourOBDuJourDeDate(date);
    ASemaine = NumeroSemaineDeDate(date);
    return true;
}

Boolean TParametresTemps::IntervalleEnDomaineEtPlaces(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine, Integer& APremierePlace,
                                                      Integer& ADernierePlace) const
{
    ADomaine = TypeDomaine();
    APremierePlace = 0;
    ADernierePlace = 0;
    const Int64 premier = TMethodesCalendrier::JoursEntiers(GetPremiereDate());
    const Int64 dernier = TMethodesCalendrier::JoursEntiers(DateFinDerniereSemaine());
    const Int64 debut = TMethodesCalendrier::JoursEntiers(AIntervalle.DateDebut);
    const Int64 fin = TMethodesCalendrier::JoursEntiers(AIntervalle.DateFin);
    if (debut < premier || debut > dernier || fin < premier || fin > dernier)
        return false;
    Integer semaineDebut = 0, semaineFin = 0;
    TypeJourOB jourDebut = TypeJourOB::OB_Lundi, jourFin = TypeJourOB::OB_Lundi;
    if (!SemaineEtJourDeDate(AIntervalle.DateDebut, SJD_JourOuvreSuivant, semaineDebut, jourDebut))
        return false;
    if (!SemaineEtJourDeDate(AIntervalle.DateFin, SJD_JourOuvrePrecedent, semaineFin, jourFin))
        return false;
    ADomaine.AjouterIntervalle(semaineDebut, semaineFin);
    APremierePlace = PremierePlaceDeJourOB(jourDebut);
    ADernierePlace = PremierePlaceDeJourOB(jourFin) + DernierePlaceJour();
    return true;
}

// ---------------------------------------------------------------------------
// Months

Integer TParametresTemps::NombreMoisEntre(TDateTime ADebut, TDateTime AFin)
{
    Word a1 = 0, m1 = 0, j1 = 0, a2 = 0, m2 = 0, j2 = 0;
    DecodeDate(ADebut, a1, m1, j1);
    DecodeDate(AFin, a2, m2, j2);
    if (a1 == a2)
        return Integer(m2) - Integer(m1) + 1;
    if (a2 < a1)
        return 0;
    return (13 - Integer(m1)) + 12 * (Integer(a2) - Integer(a1) - 1) + Integer(m2);
}

Integer TParametresTemps::NombreMoisAnnee() const
{
    return NombreMoisEntre(GetPremiereDate(), DateFinDerniereSemaine());
}

Integer TParametresTemps::NombreMoisAnneeOuvree() const
{
    return NombreMoisEntre(DateDebut(), DateFin());
}

TypeEnsembleMois TParametresTemps::MoisAnnee() const
{
    TypeEnsembleMois mois;
    const Integer nombre = qMin(NombreMoisAnnee(), TypeEnsembleMois::BorneMax);
    for (Integer m = 1; m <= nombre; ++m)
        mois.Inclure(m);
    return mois;
}

Byte TParametresTemps::MoisRelatifDeDate(TDateTime ADate) const
{
    return TMethodesCalendrier::MoisRelatifDuDateTime(GetPremiereDate(), ADate);
}

Integer TParametresTemps::NumeroMoisAbsolu(Integer AMoisRelatif) const
{
    return TMethodesCalendrier::GetNumeroMoisAbsolu(AMoisRelatif, GetPremiereDate());
}

void TParametresTemps::AnneeEtMoisDuMoisRelatif(Integer AMoisRelatif, Integer& AAnnee, Integer& AMois) const
{
    TMethodesCalendrier::AnalyserMois(AMoisRelatif, GetPremiereDate(), AAnnee, AMois);
}

TypeEnsembleMois TParametresTemps::DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine) const
{
    return ::DomaineHebdomadaireEnDomaineMensuel(ADomaine, GetPremiereDate());
}

TypeDomaine TParametresTemps::DomaineMensuelEnDomaineHebdomadaire(const TypeEnsembleMois& AMois) const
{
    return ::DomaineMensuelEnDomaineHebdomadaire(AMois, GetPremiereDate());
}

void TParametresTemps::CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, Integer& ADebut, Integer& AFin, Integer& AMois,
                                                                 Integer& ANumeroMois) const
{
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(ANumeroSemaine, GetPremiereDate(), ADebut, AFin, AMois, ANumeroMois);
}

// ---------------------------------------------------------------------------
// Translations

TIntervalDatetimeDynArray TParametresTemps::DomaineEnIntervallesDeDates(const TypeDomaine& ADomaine) const
{
    return TMethodesDomaineOB::DomaineEnIntervallesDeDates(GetPremiereDate(), ADomaine);
}

TypeDomaine TParametresTemps::IntervallesDeDatesEnDomaine(const TIntervalDatetimeDynArray& AIntervalles) const
{
    return TMethodesDomaineOB::IntervallesDeDatesEnDomaineCycleHebdomadaire(GetPremiereDate(), AIntervalles);
}

TypeDomaine TParametresTemps::DomaineDepuisDate(TDateTime ADate, Boolean AOnRemplit, Boolean ADateComprise) const
{
    return TMethodesDomaineOB::CreerDepuisDate(ADate, GetPremiereDate(), AOnRemplit, ADateComprise);
}

TypeDomaine TParametresTemps::IntervallesDeDatesEnDomainePourJour(const TIntervalDatetimeDynArray& AIntervalles, TypeJourOB AJour) const
{
    return TMethodesDomaineOB::IntervallesDeDatesEnDomainePourJour(GetPremiereDate(), AIntervalles, AJour);
}

TIntervalDatetimeDynArray TParametresTemps::DomaineCycleHebdomadaireEnIntervallesDeDates(const TypeDomaine& ADomaine, Integer AIndJourSemDeb,
                                                                                        Integer AIndJourSemFin) const
{
    return TMethodesDomaineOB::DomaineCycleHebdomadaireEnIntervallesDeDates(GetPremiereDate(), ADomaine, AIndJourSemDeb, AIndJourSemFin);
}

Boolean TParametresTemps::LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine, const TIntervalDatetimeDynArray& AIntervalles,
                                                                 TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin) const
{
    return TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(ADomaine, AIntervalles, GetPremiereDate(), AJourOBDeb, AJourOBFin);
}
