#pragma once
// Days cut into numbered cumulation periods (weeks, months or days) for the
// occupation-rate lists.

#include "model/Type_GenrePeriodeCumul.decl.h"

#include "core/calendar/IntervallesDateTime.h"

#include <QList>

// The period of a date counted from APremiereDate: its week (week 1 starts
// on the first date), its month (the first date's month is 1, as a byte), or
// its day (the first date is day 1); 1 for any other kind.
Integer NumeroPeriodeDeDate(TDateTime APremiereDate, TypeGenrePeriodeCumul AGenre, TDateTime ADate);

// Index i holds the day ranges that fall in period i, 0 to N; period 0 is
// outside the counted periods (the week, month or day before the first).
struct ArrayOfTypeListeIntervalDatetime
{
    QList<TypeListeIntervalDatetime> FValeur;
    // The ranges of periods 1 to N, period by period.
    TypeListeIntervalDatetime FComplet;
    TypeGenrePeriodeCumul GenrePeriodeCumul{};

    // N + 1 empty periods; FComplet empty.
    void Initialiser(Integer ANombreElement, TypeGenrePeriodeCumul AGenrePeriodeCumul);
    // Rebuilds the value from ranges of whole days (both ends included):
    // each range is split at the bounds of the periods and each piece goes to
    // its period. Days of no period 0 to N (before period 0, after period N,
    // or an open end) are left out, and a range whose end precedes its start
    // gives nothing. The work is in the number of periods, whatever the
    // length of the ranges.
    void DecoupeParPeriodeInterval(TDateTime APremiereDate, Integer ANombreElement,
                                   TypeGenrePeriodeCumul AGenrePeriodeCumul,
                                   TTableauOuvert<TypeIntervalDateTime> AInterval);
    Integer NombrePeriode() const { return Integer(FValeur.size()) - 1; }
    // The periods 1 to N that hold a range, ascending.
    TIntegerDynArray GetPeriodes() const;
    Integer NombrePeriodesNonVide() const;
    // The AColonne-th (from 0) of GetPeriodes; 0 outside.
    Integer GetPeriodeDeColonne(Integer AColonne) const;
    // The first period 1 to N with a range holding the date; 0 when none.
    Integer GetPeriode(TDateTime ADate) const;
    // ERangeError for a period outside 0 to N.
    TypeListeIntervalDatetime GetValeur(Integer N) const;
    // Empties period N; FComplet stays as it was until CalculeComplet.
    void ClearValue(Integer N);
    TypeListeIntervalDatetime Complet() const;
    void CalculeComplet();
};
