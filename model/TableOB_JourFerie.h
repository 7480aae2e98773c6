#pragma once
// Public holidays of the base: ranges of whole dates, first and last day
// included, with the test of a date and the set of holiday dates that the
// calendars, the requests and the grids read.

#include "core/calendar/IntervallesDateTime.h"
#include "core/xi/Xi.h"

#include "compat/rtl/DateTime.h"

struct TypeJourFerie
{
    Cardinal Ident = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
};
CV_ENREGISTREMENT(TypeJourFerie, Ident, DateDebut, DateFin)

class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie>
{
    CV_CLASSE(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>)

    TXiJourFerie_Base() = default;

    // The indexes on DateDebut (unique) and DateFin (non-unique), once the
    // table itself is built.
    void Initialiser() override;

    TIndexComparaison<TypeJourFerie>* IndexDateDebut() const { return FIndexDateDebut; }
    TIndexComparaison<TypeJourFerie>* IndexDateFin() const { return FIndexDateFin; }

private:
    TIndexComparaison<TypeJourFerie>* FIndexDateDebut = nullptr;
    TIndexComparaison<TypeJourFerie>* FIndexDateFin = nullptr;
};

class TXiJourFerie : public TXiJourFerie_Base
{
    CV_CLASSE(TXiJourFerie, TXiJourFerie_Base)

    TXiJourFerie() = default;

    // Whether the day of the date lies within a holiday, bounds included.
    // Days are compared, not date-times: a lesson at noon on the last day of
    // a holiday is on a holiday. A date of 0 (no date) and the open end
    // 2147483647 are no day: false.
    Boolean EstJourFerie(TDateTime ADate) const;
    // Every holiday's DateDebut, DateDebut + 1 ... while not after its
    // DateFin, ascending and without duplicates. EIntervalleOuvert when a
    // holiday has an open bound: it has no finite list of days.
    TypeEnsembleDateTime EnsembleJoursFeries() const;
    // The same set, under the name the calendars use.
    TypeEnsembleDateTime DatesFeriees() const { return EnsembleJoursFeries(); }
};
