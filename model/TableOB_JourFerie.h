#pragma once
// Public holidays of the base: ranges of whole dates, first and last day
// included, with the test of a date and the set of holiday dates that the
// calendars, the requests and the grids read.

#include "core/calendar/IntervallesDateTime.h"
#include "model/TableOB_JourFerie.decl.h"

class TXiJourFerie : public TXiJourFerie_Base
{
    CV_CLASSE(TXiJourFerie, TXiJourFerie_Base)

    using TXiJourFerie_Base::TXiJourFerie_Base;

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
