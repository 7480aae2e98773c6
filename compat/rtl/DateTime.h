#pragma once
// TDateTime: days since 1899-12-30 as a double, local time, no time zone.
// The integral part is the date, the fraction the time of day (for negative
// values the fraction is taken as its absolute value, as the platform does).

#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <compare>

class TDateTime
{
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double valeur) : FValeur(valeur) {}

    constexpr double Valeur() const { return FValeur; }
    constexpr explicit operator double() const { return FValeur; }

    constexpr TDateTime operator+(double jours) const { return TDateTime(FValeur + jours); }
    constexpr TDateTime operator-(double jours) const { return TDateTime(FValeur - jours); }
    constexpr double operator-(TDateTime autre) const { return FValeur - autre.FValeur; }
    TDateTime& operator+=(double jours) { FValeur += jours; return *this; }
    TDateTime& operator-=(double jours) { FValeur -= jours; return *this; }

    friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.FValeur == b.FValeur; }
    friend constexpr std::partial_ordering operator<=>(TDateTime a, TDateTime b) { return a.FValeur <=> b.FValeur; }

    // Calendar views. Conversions to Qt types are valid only for dates from
    // year 1 to 9999; the bounds that mean "open" (0 and 2147483647.0) are
    // not dates and are never converted by callers that know them. Date()
    // answers an invalid QDate for a value before year 1; FromQDate and
    // FromQDateTime answer 0 for an invalid Qt value and take the wall-clock
    // fields of the QDateTime as they are (no time-zone conversion).
    QDate Date() const;
    QTime Heure() const;
    QDateTime ToQDateTime() const;
    static TDateTime FromQDate(const QDate& date);
    static TDateTime FromQDateTime(const QDateTime& dateHeure);

private:
    double FValeur = 0.0;
};

template <>
struct TTypeInfoDe<TDateTime>
{
    static PTypeInfo Get(); // tkFloat named "TDateTime"
};

// Delphi run-time date routines.
TDateTime EncodeDate(Word annee, Word mois, Word jour);          // EConvertError when invalid
bool TryEncodeDate(Word annee, Word mois, Word jour, TDateTime& resultat);
TDateTime EncodeTime(Word heure, Word minute, Word seconde, Word milli); // EConvertError when invalid
bool TryEncodeTime(Word heure, Word minute, Word seconde, Word milli, TDateTime& resultat);
// Decoding rounds the value to the millisecond first, as the run-time does;
// a date before year 1 (or a value that is not a number) decodes as 0/0/0.
void DecodeDate(TDateTime dt, Word& annee, Word& mois, Word& jour);
void DecodeTime(TDateTime dt, Word& heure, Word& minute, Word& seconde, Word& milli);
int DayOfWeek(TDateTime dt);      // 1 = Sunday ... 7 = Saturday; 0 for a value that is not a number
int DayOfTheWeek(TDateTime dt);   // ISO: 1 = Monday ... 7 = Sunday
TDateTime DateOf(TDateTime dt);   // time part removed
TDateTime TimeOf(TDateTime dt);
TDateTime Now();
TDateTime Date();
bool IsLeapYear(Word annee);
Word DaysInAMonth(Word annee, Word mois); // 0 for a month outside 1..12
