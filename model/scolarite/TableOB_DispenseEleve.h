#pragma once
// A student's exemptions from a subject over a date range, on chosen days of
// one week in so many, less the occurrences removed from the series; their
// series of dates and the check codes of a creation or a change.

#include "model/scolarite/TableOB_DispenseEleve.decl.h"

#include "model/ParametresOB_Temps.h"

// Check codes of an exemption's values.
inline constexpr Integer CDispenseValide = 0;
inline constexpr Integer CDispenseInchangee = 1;   // the only duplicate is the exemption itself
inline constexpr Integer CDispenseSerieVide = 2;   // no date of the series is left
inline constexpr Integer CDispenseExisteDeja = 3;

// The values that tell two exemptions of a student and subject apart.
struct TypeValeursDispense
{
    TDateTime DateDebut;
    TDateTime DateFin;
    TypeGenrePlageHoraire PlageHoraire = TypeGenrePlageHoraire::PH_Custom;
    Integer PlaceDebut = 0;
    Integer PlaceFin = 0;
    TypeEnsembleJoursOB Jours;
    Integer PeriodiciteSemaine = 1;
};

class TXiDispenseEleve : public TXiDispenseEleve_Base
{
    CV_CLASSE(TXiDispenseEleve, TXiDispenseEleve_Base)

    using TXiDispenseEleve_Base::TXiDispenseEleve_Base;

    TCardinalDynArray ListeParModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const;

    // The runs of days from ADebut to AFin on the days AJours of one week in
    // APeriodiciteSemaine (weeks counted from ADebut, a week ending on
    // Sunday), each run as an interval of whole days, less the removed
    // occurrences. The series never goes beyond the last day of the school
    // year, so an open end stops there; a week step below 1 gives no date.
    TIntervalDatetimeDynArray DatesDeSerie(TDateTime ADebut, TDateTime AFin, TypeGenrePlageHoraire APlage,
                                           Integer APeriodiciteSemaine, TypeEnsembleJoursOB AJours,
                                           const TIntervalDatetimeDynArray& ASupprimees) const;
    // The exemption's own series less its removed occurrences; empty when
    // absent.
    TIntervalDatetimeDynArray DatesDeDispense(Cardinal ANumero) const;
    // Ascending: the student's exemptions one of whose dates meets the
    // interval.
    TCardinalDynArray ListeParEleveSurPeriode(Cardinal AEleve, const TypeIntervalDateTime& APeriode) const;
    // " (3/4)": the days left, then the days of the whole series when more.
    QString TexteNombreJours(Cardinal ANumero) const;
    // Ascending: the student's exemptions from the subject with exactly
    // these values.
    TCardinalDynArray ListeDoublons(Cardinal AEleve, Cardinal AMatiere, const TypeValeursDispense& AValeurs) const;
    Integer ControlerCreation(Cardinal AEleve, Cardinal AMatiere, const TypeValeursDispense& AValeurs) const;
    Integer ControlerModification(Cardinal ANumero, Cardinal AMatiere, const TypeValeursDispense& AValeurs,
                                  const TIntervalDatetimeDynArray& ASupprimees) const;
};

// The texts the exemption screens show for check codes 2 and 3.
namespace RS_TableOB_DispenseEleve {
CV_RESOURCESTRING(TableOB_DispenseEleve, SPeriodiciteIncompatible,
                  "La périodicité n'est pas compatible avec les dates de la dispense.")
CV_RESOURCESTRING(TableOB_DispenseEleve, SDispenseExisteDeja, "Cette dispense existe déjà pour la sélection")
} // namespace RS_TableOB_DispenseEleve
