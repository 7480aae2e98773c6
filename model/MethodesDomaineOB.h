#pragma once
// The product layer of the week domains: the dates of a day of each week
// (the day numbered 1 = Monday .. 7 = Sunday in the week that holds the
// first date), and the product's date translator bound to the base's time
// frame.

#include "model/UtilitaireDatesDomainesHebdomadaires.h"

#include "core/calendar/Type_JourOB.h"

class TBaseXi;
class TParametresTemps;

namespace RS_MethodesDomaineOB {
CV_RESOURCESTRING(MethodesDomaineOB, SDateInconnue, "?")
} // namespace RS_MethodesDomaineOB

class TMethodesDomaineOB : public TUtilitaireDatesDomainesHebdomadaires
{
public:
    // One interval per run of weeks [a, b]: the Monday of week a to the
    // Sunday of week b.
    static TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine);
    // Every run of weeks [a, b], from day AJourOBDeb of week a to day
    // AJourOBFin of week b, lies within one interval of the array. False for
    // the empty domain.
    static Boolean LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine, const TIntervalDatetimeDynArray& AIntervallesDates,
                                                          TDateTime APremiereDate, TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin);
    // The weeks in which day AJour falls inside one of the intervals (each
    // first held within [APremiereDate, APremiereDate + 433]).
    static TypeDomaine IntervallesDeDatesEnDomainePourJour(TDateTime APremiereDate, const TIntervalDatetimeDynArray& AIntervallesDate,
                                                           TypeJourOB AJour);
    // Every week w moves to w + ADecalage; those that leave 1..ANombreSemaineMax
    // are dropped.
    static TypeDomaine DecalerLeDomaine(const TypeDomaine& ADomaine, Integer ANombreSemaineMax, Integer ADecalage);
    // "?" for the empty domain; else the date of day AJourOBDeb of the first
    // week in the keyword format, not before APremiereDate.
    static QString ToStrDatePremiereSemaineOB(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourOB AJourOBDeb,
                                              const QString& AFormatDate);
    // "?" for the empty domain; else the range from day AJourOBDeb of the
    // first week to day AJourOBFin of the last week, within the year.
    static QString ToStrDateOB(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin,
                               const QString& AFormatDate);
    // The same range for each run of weeks in turn, joined by " - "; empty
    // for a domain without any week.
    static QString ToStrDatesOB(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourOB AJourOBDeb, TypeJourOB AJourOBFin,
                                const QString& AFormatDate);
};

// The date translator of a base: its year runs from the time frame's first
// working day (DateDebut) to its last working day (DateFin); weeks count
// from PremiereDate, the Monday of week 1. Without a base or without a time
// frame it answers as its parent.
class TTranslateurDatesDomainesHebdomadairesOB : public TTranslateurDatesDomainesHebdomadaires
{
    CV_CLASSE(TTranslateurDatesDomainesHebdomadairesOB, TTranslateurDatesDomainesHebdomadaires)

    // Registers itself in the base's objects by class, which then owns it.
    explicit TTranslateurDatesDomainesHebdomadairesOB(TBaseXi* ABase);
    // Bound to a time frame only, owned by the caller (tests, tools).
    explicit TTranslateurDatesDomainesHebdomadairesOB(TParametresTemps* AParametresTemps);

    TDateTime GetPremiereDate() override;
    TDateTime GetDerniereDate() override;

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }

    // The translator registered in the base; nil when it has none.
    static TTranslateurDatesDomainesHebdomadairesOB* DeBase(TBaseXi* ABase);

protected:
    TDateTime DateOrigineCycles() override;

private:
    TParametresTemps* FParametresTemps = nullptr;
};
