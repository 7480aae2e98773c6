#pragma once
// Date-time intervals: two date-times, both bounds included. Most intervals
// hold whole dates; those with a time part keep it through the operations.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"

#include <QList>

using TDateTimeDynArray = QList<TDateTime>;

// Start 1 at or before end 2 and end 1 at or after start 2: intervals that
// share only a bound overlap.
constexpr Boolean IntervallesSeChevauchent(TDateTime ADateDebut1, TDateTime ADateFin1, TDateTime ADateDebut2, TDateTime ADateFin2)
{
    return ADateDebut1 <= ADateFin2 && ADateFin1 >= ADateDebut2;
}

constexpr Boolean DateDansIntervalle(TDateTime ADate, TDateTime ADateDebut, TDateTime ADateFin)
{
    return ADateDebut <= ADate && ADate <= ADateFin;
}

// Markers of the open bounds: a start of 0 is "no start", an end of
// 2147483647.0 (or beyond) "no end". Neither is ever turned into a date.
inline constexpr double BorneDebutOuverte = 0.0;
inline constexpr double BorneFinOuverte = 2147483647.0;

namespace RS_IntervallesDateTime {
CV_RESOURCESTRING(IntervallesDateTime, SIntervalleOuvert,
                  "Intervalle de dates sans limite : ses jours ne peuvent pas être énumérés")
} // namespace RS_IntervallesDateTime

// Asking for the days of an interval that has no start or no end.
class EIntervalleOuvert : public ERangeError
{
    CV_EXCEPTION_MESSAGE(EIntervalleOuvert, ERangeError, RS_IntervallesDateTime::SIntervalleOuvert)
};

struct TypeIntervalDateTime
{
    TDateTime DateDebut;
    TDateTime DateFin;

    // Unchecked: the bounds may be reversed.
    static constexpr TypeIntervalDateTime Create(TDateTime ADateDebut, TDateTime ADateFin)
    {
        return TypeIntervalDateTime{ADateDebut, ADateFin};
    }
    // A fresh value: cleared, then both bounds set.
    static constexpr TypeIntervalDateTime Initialiser(TDateTime ADateDebut, TDateTime ADateFin)
    {
        TypeIntervalDateTime intervalle{};
        intervalle.DateDebut = ADateDebut;
        intervalle.DateFin = ADateFin;
        return intervalle;
    }

    constexpr void Vider()
    {
        DateDebut = TDateTime();
        DateFin = TDateTime();
    }
    constexpr Boolean EstVide() const { return DateDebut.Valeur() == 0.0 && DateFin.Valeur() == 0.0; }
    constexpr Boolean EstValide() const { return DateFin >= DateDebut; }
    // A bound is a marker (the empty interval [0, 0] is not open).
    constexpr Boolean EstOuvert() const
    {
        return !EstVide() && (DateDebut.Valeur() == BorneDebutOuverte || DateFin.Valeur() >= BorneFinOuverte);
    }
    constexpr TDateTime Duree() const { return TDateTime(DateFin - DateDebut); }
    constexpr Boolean Contient(TDateTime ADate) const { return DateDansIntervalle(ADate, DateDebut, DateFin); }
    constexpr Boolean EstIntersecte(const TypeIntervalDateTime& AParLIntervalle) const
    {
        return IntervallesSeChevauchent(DateDebut, DateFin, AParLIntervalle.DateDebut, AParLIntervalle.DateFin);
    }
    // From DateDebut by steps of one day while not after DateFin (the time
    // part of DateDebut stays); empty when invalid or empty; EIntervalleOuvert
    // for an open interval, which has no finite list.
    TDateTimeDynArray Dates() const;

    friend constexpr bool operator==(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b)
    {
        return a.DateDebut == b.DateDebut && a.DateFin == b.DateFin;
    }
    // By start, then by end.
    friend constexpr bool operator<(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b)
    {
        return a.DateDebut < b.DateDebut || (a.DateDebut == b.DateDebut && a.DateFin < b.DateFin);
    }
    friend constexpr bool operator>(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b)
    {
        return a.DateDebut > b.DateDebut || (a.DateDebut == b.DateDebut && a.DateFin > b.DateFin);
    }
};

CV_ENREGISTREMENT(TypeIntervalDateTime, DateDebut, DateFin)
