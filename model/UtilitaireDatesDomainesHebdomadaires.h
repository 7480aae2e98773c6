#pragma once
// Week domains and dates: week n is the seven days from the first date
// + 7 x (n - 1). The translator through which the domain controls ask for
// the dates of weeks, the conversions between week domains and month sets
// (month 1 is the month of the first date), and the weekly utilities that
// build domains from dates, date intervals and week-list texts and write
// domains back as intervals and texts.
//
// The weeks of relative month M run from the week holding its first day to
// the week holding its last day; the first is raised to 1 and the last cut
// to 62. Adjacent months therefore share the week that holds the change of
// month.

#include "model/UtilitaireDatesDomainesCustom.h"

#include "core/valeurs/TableauxCycles.h"

#include "core/calendar/IntervallesDateTime.h"
#include "core/calendar/Type_Domaine.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_UtilitaireDatesDomainesHebdomadaires {
CV_RESOURCESTRING(UtilitaireDatesDomainesHebdomadaires, SSemaine, "semaine")
} // namespace RS_UtilitaireDatesDomainesHebdomadaires

struct ITranslateurDomaineDate : virtual IInterface
{
    CV_INTERFACE(ITranslateurDomaineDate, IInterface, "{5F7CD07D-3238-48F2-BE9A-45C077FC2B14}")
    virtual TDateTime GetPremiereDate() = 0;
    virtual TDateTime GetDerniereDate() = 0;
    // The first and the last day of week n.
    virtual TDateTime DateDebutCycle(Integer ACycle) = 0;
    virtual TDateTime DateFinCycle(Integer ACycle) = 0;
    // The week of a date, unbounded.
    virtual Integer CycleDeDate(TDateTime ADate) = 0;
    // Whole part of (end - start) + 1.
    virtual Integer NombreJours(TDateTime ADebut, TDateTime AFin) = 0;
    // The school week number, or the ISO calendar week number of its first
    // day with ACalendaire.
    virtual QString CycleEnChaine(Integer ACycle, Boolean ACalendaire) = 0;
    // The months whose weeks all lie in the domain.
    virtual TypeEnsembleMois DomaineEnMoisComplets(const TypeDomaine& ADomaine) = 0;
    // The weeks of the months of the set.
    virtual TypeDomaine MoisEnDomaine(const TypeEnsembleMois& AMois) = 0;
    // The weeks of relative month AMois; empty outside 0..255.
    virtual TypeDomaine DomaineDuMois(Integer AMois) = 0;
};

// ---------------------------------------------------------------------------
// Month conversions.

// The weeks of relative month AMois (cut to 62); empty outside 0..255.
TypeDomaine DomaineDuMoisRelatif(Integer AMois, TDateTime APremiereDate);
// For each week w of the domain, the relative month of its Monday
// (APremiereDate + 7 x (w - 1)).
TypeEnsembleMois DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// The months 1, 2... whose weeks are not empty and all lie in the domain;
// the walk ends with the first month that reaches week 62.
TypeEnsembleMois DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// The union of the weeks of every month of the set.
TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeEnsembleMois& AMois, TDateTime APremiereDate);

// ---------------------------------------------------------------------------

// The translator of a year that starts today and lasts 364 days; the
// product translator binds it to the base's time frame.
class TTranslateurDatesDomainesHebdomadaires : public TObjetInterfacable, public virtual ITranslateurDomaineDate
{
    CV_CLASSE(TTranslateurDatesDomainesHebdomadaires, TObjetInterfacable)
    CV_INTERFACES(TTranslateurDatesDomainesHebdomadaires, ITranslateurDomaineDate)

    explicit TTranslateurDatesDomainesHebdomadaires(TLiberation ALiberation = TLiberation::ALaDerniereReference)
        : TObjetInterfacable(ALiberation)
    {
    }

    // Today's date.
    TDateTime GetPremiereDate() override;
    // GetPremiereDate + 363.
    TDateTime GetDerniereDate() override;
    TDateTime DateDebutCycle(Integer ACycle) override;
    TDateTime DateFinCycle(Integer ACycle) override;
    Integer CycleDeDate(TDateTime ADate) override;
    Integer NombreJours(TDateTime ADebut, TDateTime AFin) override;
    QString CycleEnChaine(Integer ACycle, Boolean ACalendaire) override;
    TypeEnsembleMois DomaineEnMoisComplets(const TypeDomaine& ADomaine) override;
    TypeDomaine MoisEnDomaine(const TypeEnsembleMois& AMois) override;
    TypeDomaine DomaineDuMois(Integer AMois) override;

protected:
    // The Monday from which weeks are counted: the first date here. The
    // first date of a year may be a later day of week 1 (its first working
    // day), and counting weeks from it would put the Monday of every week
    // into the week before.
    virtual TDateTime DateOrigineCycles() { return GetPremiereDate(); }
};

// ---------------------------------------------------------------------------

class TUtilitaireDatesDomainesHebdomadaires : public TUtilitaireDatesDomainesCustom
{
public:
    // w := the week of ADate. w <= 0: empty. w in 1..62: weeks 1..w (with
    // ADateComprise) or 1..w - 1 when AOnRemplit, else {w}. w > 62: every
    // week when AOnRemplit, else empty.
    static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, Boolean AOnRemplit, Boolean ADateComprise);
    // The weeks of both dates, each held within 1..62, and every week
    // between them, in either order.
    static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
    // The union of CreerDepuisDates over the intervals.
    static TypeDomaine IntervallesDeDatesEnDomaineCycleHebdomadaire(TDateTime APremiereDate, const TIntervalDatetimeDynArray& AIntervallesDate);
    // One interval per run of weeks [a, b], in week order: whole days of
    // APremiereDate + 7 x (a - 1) + AIndJourSemDeb and of APremiereDate +
    // 7 x (b - 1) + AIndJourSemFin (day indices from 0).
    static TIntervalDatetimeDynArray DomaineCycleHebdomadaireEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine,
                                                                                Integer AIndJourSemDeb, Integer AIndJourSemFin);
    // The school week number (absolute value), or the ISO calendar week of
    // the week's first day with ACalendaire.
    static QString CycleEnChaine(Integer ACycle, Boolean ACalendaire, TDateTime APremiereDate);
    // "[1..3,5]" with each week written by CycleEnChaine.
    static QString ToStrDomaine(const TypeDomaine& ADomaine, Boolean ACalendaire, TDateTime APremiereDate);
    // "semaine 4", or "semaine 4 - 9" from the first to the last week; the
    // text of week 0 for the empty domain.
    static QString ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate, Boolean AAvecSemainesCalendaires);
    // Reads a week-list text "[3..5,8]": school weeks 1..62, or ISO calendar
    // week numbers with ACalendaire. A bad text gives the empty domain.
    static TypeDomaine CreerDepuisStrDomaine(const QString& AValeur, Boolean ACalendaire, TDateTime APremiereDate);
    // The numbers of a week-list text, ranges expanded (a range whose end is
    // below its start goes on from its start to 63, then from 1). False,
    // with an empty list, for a bad text.
    static Boolean LireListeSemaines(const QString& AValeur, TIntegerDynArray& ASemaines);
};
