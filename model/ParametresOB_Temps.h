#pragma once
// The time frame of the base: the first date of the school year (the Monday
// of week 1), the number of weeks (at most 62, the width of a week domain),
// the working days, the places (time slots) and hours per day, the locked
// weeks, and every conversion that the rest of the system uses between
// dates, weeks, days of the week, months and places.
//
// Week n is the seven days PremiereDate + 7 x (n - 1) to PremiereDate +
// 7 x n - 1, Monday to Sunday. Places count from 0 through the week,
// PlacesParJour per working day, the working days in day order; months are
// relative, month 1 being the month of PremiereDate.
//
// The seven stored fields, their setters and their written form come from
// ParametresOB_Temps.decl.toml; the working days travel with the set (in
// its rollback snapshot and its network form) but are not one of its
// fields.

#include "model/ParametresOB_Temps.decl.h"

#include "core/valeurs/TableauxCycles.h"

#include "core/calendar/IntervallesDateTime.h"
#include "core/calendar/JoursOuvres.h"
#include "core/calendar/Type_Domaine.h"
#include "core/calendar/Type_JourOB.h"

#include "compat/rtl/DateTime.h"

#include <functional>

// The initial values of a time frame: those of a new base, or those that the
// grid-conversion command reads from the current frame.
struct TypeParametresTempsInitiaux
{
    TDateTime PremiereDate;
    TypeEnsembleJoursOB JoursOuvres;
    Integer PlacesParHeure = 0;
    Integer HeuresParJour = 0;
    Integer NombreSemaines = 0;
};

// A new base: the Monday nearest to today (Monday to Thursday go back to
// their Monday, Friday to Sunday forward to the next one), Monday to
// Saturday, 2 places an hour, 10 hours a day, 52 weeks.
TypeParametresTempsInitiaux ParametresTempsParDefaut();
TypeParametresTempsInitiaux ParametresTempsParDefaut(TDateTime AAujourdhui);

// What SemaineEtJourDeDate does with a date that is not a working day.
inline constexpr Integer SJD_Refuser = 0;
inline constexpr Integer SJD_JourOuvrePrecedent = 1;
inline constexpr Integer SJD_JourOuvreSuivant = 2;

class TParametresTemps : public TParametresTemps_Base, public IProprietaireJoursOuvres
{
    CV_CLASSE(TParametresTemps, TParametresTemps_Base)

    // Whether the configuration of the base runs in apprentice-training
    // mode (its CFAActive field); read, never kept. None: never.
    using TLectureCFAActive = std::function<Boolean()>;

    // Every field zero; the working days Monday to Saturday.
    explicit TParametresTemps(TLectureCFAActive ACFAActive = {});
    ~TParametresTemps() override;

    TJoursOuvres* JoursOuvres() const { return FJoursOuvres; }
    void SetLectureCFAActive(TLectureCFAActive ACFAActive) { FCFAActive = std::move(ACFAActive); }

    // A new base: the fields stored directly (no snapshot, command or
    // notification), PlacesParJour := PlacesParHeure x HeuresParJour,
    // DomaineVerrouillage empty, DateMajSMS the present moment, and the
    // working days set.
    void InitialiserParDefaut(const TypeParametresTempsInitiaux& AInitiaux);
    void InitialiserParDefaut(const TypeParametresTempsInitiaux& AInitiaux, TDateTime AMaintenant);
    // The current frame, as the grid conversion starts from it.
    TypeParametresTempsInitiaux ParametresTempsInitiaux() const;

    // The written form, then the working days as a Cardinal.
    void SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // --- Dates of the year ---

    TDateTime DateDuJourOBEtDeLaSemaine(TypeJourOB AJourOB, Integer ANoSemaine) const;
    // The first working day of week 1; the last working day of the last
    // week; the Sunday of the last week.
    TDateTime DateDebut() const;
    TDateTime DateFin() const;
    TDateTime DateFinDerniereSemaine() const;
    // DateDebut before the year, DateFin after it, else the moment (or its
    // date, for AujourdhuiDansAnnee).
    TDateTime MaintenantDansAnnee() const { return MaintenantDansAnnee(Now()); }
    TDateTime MaintenantDansAnnee(TDateTime AMaintenant) const;
    TDateTime AujourdhuiDansAnnee() const { return AujourdhuiDansAnnee(Now()); }
    TDateTime AujourdhuiDansAnnee(TDateTime AMaintenant) const;
    // ADate held within [DateDebut, DateFin].
    TDateTime RamenerDateDansAnnee(TDateTime ADate) const;
    TIntervalDatetimeDynArray IntervallesAnnee() const;
    TIntervalDatetimeDynArray IntervallesSemainesAnnee() const;
    TypeDomaine DomaineAnnee() const;
    Integer NombreJoursAnnee() const { return 7 * GetNombreSemaines(); }
    // NombreSemaines, at most 41 in apprentice-training mode.
    Integer NombreSemainesDeReference() const;

    // --- Places ---

    Integer NombreHeuresParJour() const { return GetHeuresParJour(); }
    // PlacesParJour div HeuresParJour; 0 without hours.
    Integer PlacesParHeure() const;
    // PlacesParJour x the working days.
    Integer GetPlacesParSemaine() const;
    Integer NombrePlacesSemaine() const { return GetPlacesParSemaine(); }
    Integer DernierePlaceSemaine() const { return GetPlacesParSemaine() - 1; }
    Integer DernierePlaceJour() const { return GetPlacesParJour() - 1; }
    // APlace mod PlacesParJour; 0 without places.
    Integer PlaceDansJour(Integer APlace) const;
    // The working day of the column of the place; Monday when out of range
    // or without places.
    TypeJourOB JourOBDePlace(Integer APlace) const;
    TypeJourOB IJourDansLaGrilleEnIJourOB(TypeJourGrille AJourDansLaGrille) const;
    Integer PremierePlaceDeJourOB(TypeJourOB AJourOB) const;
    Integer DernierePlaceDeJourOB(TypeJourOB AJourOB) const;
    // N x 60 div PlacesParHeure; 0 without places per hour.
    Int64 PlacesEnMinutes(Int64 ANombrePlaces) const;
    // M div (60 div PlacesParHeure); 0 when that divisor is 0.
    Int64 MinutesEnPlaces(Int64 AMinutes) const;

    // --- Weeks and days of dates ---

    // floor((days of ADate - days of PremiereDate) / 7) + 1, unbounded.
    Integer NumeroSemaineDeDate(TDateTime ADate) const;
    // The week and day of a date. A date that is not a working day: mode 0
    // answers false; mode 1 goes back to the previous working day (false
    // before PremiereDate), mode 2 forward to the next one (false after the
    // last week); another mode keeps the date. A working date is not
    // compared with the year. The outputs start at week 0 and day 1.
    Boolean SemaineEtJourDeDate(TDateTime ADate, Integer AMode, Integer& ASemaine, TypeJourOB& AJour) const;
    // The weeks of an interval of dates within the weeks of the year, from
    // the first working day of its start to the last working day of its
    // end, with the first place of the first day and the last place of the
    // last day as positions in the week. False (empty domain, places 0)
    // outside the year or without such working days.
    Boolean IntervalleEnDomaineEtPlaces(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine, Integer& APremierePlace,
                                        Integer& ADernierePlace) const;

    // --- Months ---

    // Calendar months from the month of ADebut to that of AFin, both
    // counted; 0 when AFin's year is earlier.
    static Integer NombreMoisEntre(TDateTime ADebut, TDateTime AFin);
    Integer NombreMoisAnnee() const;
    Integer NombreMoisAnneeOuvree() const;
    // Relative months 1..NombreMoisAnnee.
    TypeEnsembleMois MoisAnnee() const;
    Byte MoisRelatifDeDate(TDateTime ADate) const;
    Integer NumeroMoisAbsolu(Integer AMoisRelatif) const;
    void AnneeEtMoisDuMoisRelatif(Integer AMoisRelatif, Integer& AAnnee, Integer& AMois) const;
    TypeEnsembleMois DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeEnsembleMois& AMois) const;
    void CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, Integer& ADebut, Integer& AFin, Integer& AMois,
                                                   Integer& ANumeroMois) const;

    // --- Translations between domains and dates, from PremiereDate ---

    TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(const TypeDomaine& ADomaine) const;
    TypeDomaine IntervallesDeDatesEnDomaine(const TIntervalDatetimeDynArray& AIntervalles) const;
    TypeDomaine DomaineDepuisDate(TDateTime ADate, Boolean AOnRemplit, Boolean ADateComprise) const;
    TypeDomaine IntervallesDeDatesEnDomainePourJour(const TIntervalDatetimeDynArray& AIntervalles, TypeJourOB AJour) const;
    TIntervalDatetimeDynArray DomaineCycleHebdomadaireEnIntervallesDeDates(const TypeDomaine& ADomaine, Integer AIndJourSemDeb,
                                                                          Integer AIndJourSemFin) const;
    Boolean LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine, const TIntervalDatetimeDynArray& AIntervalles,
                                                   TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin) const;

    // --- Owner of the working days ---

    Boolean EstAttacheAUnPublieur() const override { return Publisher() != nullptr; }
    void InitialiserRollback() override { TParametresTemps_Base::InitialiserRollback(); }
    void NotifierApresModification(const QString& ATag, const void* AValeur) override
    {
        TParametresTemps_Base::NotifierApresModification(ATag, const_cast<void*>(AValeur));
    }

private:
    TJoursOuvres* FJoursOuvres = nullptr;
    TLectureCFAActive FCFAActive;
};
