#pragma once
// Arrays of date-time intervals (holidays, periods, memberships, the span of
// the year), the growable interval list and the sorted set of date-times.
//
// Open bounds. A bound of 0 stands for "no start" and a bound of
// 2147483647.0 (or beyond) for "no end"; the interval [0, 0] is the empty
// interval and holds no date. Neither marker is ever turned into a calendar
// date:
// - the text form writes "à partir du <début>", "jusqu'au <fin>" or
//   "sans limite" instead of formatting a marker, and "" for the empty
//   interval;
// - counting days gives 2147483647 (no limit) as soon as an interval is
//   open, and 0 days for the empty interval;
// - listing the dates or days of an open interval raises EIntervalleOuvert
//   (there is no finite list), and the empty interval lists none;
// - the union by whole days keeps the markers as bounds;
// - subtracting the empty interval changes nothing.
// The other operations compare bounds only, so the markers behave there as
// the smallest and largest dates, which is what they mean.

#include "core/calendar/Type_IntervalDateTime.h"
#include "core/containers/EnsembleValeurs.h"
#include "core/containers/ListeValeurs.h"
#include "core/containers/ListesInterfaces.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"

#include <QList>
#include <QString>

namespace RS_IntervallesDateTime {
CV_RESOURCESTRING(IntervallesDateTime, SDu, "du")
CV_RESOURCESTRING(IntervallesDateTime, SAu, "au")
CV_RESOURCESTRING(IntervallesDateTime, SLe, "le")
CV_RESOURCESTRING(IntervallesDateTime, SAPartirDu, "à partir du")
CV_RESOURCESTRING(IntervallesDateTime, SJusquAu, "jusqu'au")
CV_RESOURCESTRING(IntervallesDateTime, SSansLimite, "sans limite")
} // namespace RS_IntervallesDateTime

using TIntervalDatetimeDynArray = QList<TypeIntervalDateTime>;

// ---------------------------------------------------------------------------
// Containers.

// Insertion order; sorted on request by start, then end.
struct TypeListeIntervalDatetime
    : TListeValeurs<TypeListeIntervalDatetime, TypeIntervalDateTime, TOrdreNaturel<TypeIntervalDateTime>>
{
};

// Ascending date-times without duplicates, compared as plain numbers.
struct TypeEnsembleDateTime : TEnsembleValeurs<TypeEnsembleDateTime, TDateTime, TOrdreNaturel<TDateTime>>
{
};

// A number (of a resource, a student...) with its intervals, and lists of
// them.
using TypeCardinalArrayOfTInterval = TypeCardinalArrayOf<TypeIntervalDateTime>;
using TypeListeCardinalArrayOfInterval = TypeListeCardinalArrayOf<TypeIntervalDateTime>;

// ---------------------------------------------------------------------------
// Tests on arrays. Bounds are included everywhere.

Boolean ContientDate(const TIntervalDatetimeDynArray& AIntervalles, TDateTime ADate);
Boolean IntersecteIntervalle(const TIntervalDatetimeDynArray& AIntervalles, const TypeIntervalDateTime& AIntervalle);
Boolean IntersecteIntervalles(const TIntervalDatetimeDynArray& AIntervalles1, const TIntervalDatetimeDynArray& AIntervalles2);
// Same length and equal intervals position by position.
Boolean IntervallesEgaux(const TIntervalDatetimeDynArray& AIntervalles1, const TIntervalDatetimeDynArray& AIntervalles2);

// ---------------------------------------------------------------------------
// Operations giving arrays.

// For each interval of A in order, and within it each interval of B in order
// that meets it: their common part.
TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);

// The whole days covered by either array (bounds truncated to the day), as
// runs of consecutive days [premier jour, dernier jour], ascending. Reversed
// and empty intervals cover no day; open bounds stay open.
TIntervalDatetimeDynArray UnionIntervallesEnJours(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);

// Removes the days of X, whole, from each interval in order: an interval
// that meets X gives way to its parts before and after X that are not
// reversed; the others stay as they are.
TIntervalDatetimeDynArray SoustraireIntervalle(const TIntervalDatetimeDynArray& AIntervalles, const TypeIntervalDateTime& X);

// Sorted by start then end; overlapping intervals, and intervals with no free
// day between them, become one. Arrays of 0 or 1 interval come back as given.
TIntervalDatetimeDynArray FusionnerIntervalles(const TIntervalDatetimeDynArray& AIntervalles);

// One interval [d, d] per date, in order.
TIntervalDatetimeDynArray DatesEnIntervalles(const TDateTimeDynArray& ADates);
// The dates of each interval (its start by steps of one day), concatenated in
// array order; an interval's time of day is kept and duplicates between
// intervals stay. EIntervalleOuvert for an open interval.
TDateTimeDynArray DatesDesIntervalles(const TIntervalDatetimeDynArray& AIntervalles);
// DatesDesIntervalles, each date as [d, d].
TIntervalDatetimeDynArray JoursDesIntervalles(const TIntervalDatetimeDynArray& AIntervalles);
TIntervalDatetimeDynArray ListeIntervallesDeDates(TDateTime ADateDebut, TDateTime ADateFin);

// ---------------------------------------------------------------------------
// Measures.

// The earliest start and the latest end; 0 and 0 for an empty array. As long
// as the two results add up to 0 (as they do after an empty interval), the
// next interval's bounds are taken as they are: empty intervals at the head
// of the array are passed over.
void BornesIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TDateTime& ADateDebut, TDateTime& ADateFin);

// Sum over the intervals of the whole days between start and end (truncated)
// plus one. 2147483647 (no limit) when an interval is open; the empty
// interval counts 0; the sum stops at +-2147483647.
Integer NombreJoursIntervalles(const TIntervalDatetimeDynArray& AIntervalles);

// ---------------------------------------------------------------------------
// Comparisons. Steps of multi-key comparisons: -1, 0 or 1 in AResultat, and
// whether the two differ.

// Starts as numbers, then ends.
Boolean ComparerIntervalles(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B, Integer& AResultat);
// Position by position; when every common interval is equal, the shorter
// array is the smaller (so an empty array comes first).
Boolean ComparerTableauxIntervalles(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B, Integer& AResultat);

// The order of interval arrays as keys of sorted collections. Unlike
// ComparerTableauxIntervalles, a non-empty array sorts before an empty one.
class TCompareIntervalDateTimeDynArray
{
public:
    Integer Compare(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight) const;
    // Strict order, for std::sort and the ordered standard containers.
    bool operator()(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight) const
    {
        return Compare(ALeft, ARight) < 0;
    }
    // The one instance the program shares.
    static const TCompareIntervalDateTimeDynArray& Partage();
};

// ---------------------------------------------------------------------------
// Text, in the short numeric date format (day, separator, month, and the
// two-digit year with AAvecAnnee): "du 02/05 au 09/05", or "le 02/05" when
// both bounds are equal. Open bounds: see the head of this file.

QString IntervalleEnTexte(const TypeIntervalDateTime& AIntervalle, Boolean AAvecAnnee);
QString IntervallesEnTexte(const TIntervalDatetimeDynArray& AIntervalles, Boolean AAvecAnnee, const QString& ASeparateur);
