#pragma once
// Date ranges written as text in a small keyword format language. The
// format starts with a keyword that chooses the words around the dates,
// then letter groups that choose how each date is written:
//   "duau dd mmm"            du 05 au 12 sept.     (le 05 sept. for one day)
//   "entrele dd/mm"          entre le 05/09 et le 12/09
//   "tiret dd mm"            05/09 - 12/09
//   "duau jjjj dd mmmm fyy"  du jeudi 29 décembre 16 au mardi 03 janvier 17
// Letter groups, in this order, spaces between them ignored: "j" (day name:
// 3 short, 4 long), "d" (day), "m" (month: 2 numeric, 3 or more in
// letters), then "fyy" (a two-digit year only when the dates fall in
// different years) or "y" (the year). This family knows nothing of weeks.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/System.h"

#include <QString>

namespace RS_UtilitaireDatesDomainesCustom {
CV_RESOURCESTRING(UtilitaireDatesDomainesCustom, SLe, "le")
CV_RESOURCESTRING(UtilitaireDatesDomainesCustom, SDu, "du")
CV_RESOURCESTRING(UtilitaireDatesDomainesCustom, SAu, "au")
CV_RESOURCESTRING(UtilitaireDatesDomainesCustom, SEntreLe, "entre le")
CV_RESOURCESTRING(UtilitaireDatesDomainesCustom, SEtLe, "et le")
CV_RESOURCESTRING(UtilitaireDatesDomainesCustom, STiret, "-")
} // namespace RS_UtilitaireDatesDomainesCustom

// The letter groups of a format: how many of each letter.
struct TypeFormatDateCustom
{
    Integer J = 0;
    Integer D = 0;
    Integer M = 0;
    Integer Y = 0;
    // "fyy": the year is written, on two digits, only when the two dates of
    // a range fall in different years.
    Boolean AnneeSiDifferente = false;
};

class TUtilitaireDatesDomainesCustom : public TClasseNonInstanciable
{
public:
    // The range [ADateDebut, ADateFin] as text. The start is raised to the
    // day of ADateMin and the end lowered to the day of ADateMax; a bound of
    // 0 is no bound. Dates compare by whole days.
    static QString ToStrDate(TDateTime ADateDebut, TDateTime ADateFin, TDateTime ADateMin, TDateTime ADateMax,
                             const QString& AFormatDate);
    // One date: "le" and the date when the format holds "le", else the date
    // alone; raised to the day of ADateMin (0: no bound).
    static QString ToStrDatePremierCycle(TDateTime ADate, TDateTime ADateMin, const QString& AFormatDate);

    // The letter groups at the start of AFormat (lower case, keyword removed).
    static TypeFormatDateCustom AnalyserFormatDate(const QString& AFormat);
    // The date written with AJ day-name letters, AD day letters, AM month
    // letters and AY year letters; day, month and year separated by "/"
    // when the month is numeric (AM = 2), else by spaces.
    static QString FormaterDateSelonFormat(TDateTime ADate, Integer AJ, Integer AD, Integer AM, Integer AY);
};
