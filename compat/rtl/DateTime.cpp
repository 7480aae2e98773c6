#include "compat/rtl/DateTime.h"

#include "compat/rtl/Exceptions.h"

#include <cmath>

namespace {

constexpr Int64 MSecsParJour = 86400000;
// Day number of 1899-12-30 counted from 0001-01-01 = 1.
constexpr Int64 DateDelta = 693594;
// Julian day of 1899-12-30.
constexpr Int64 JourJulienOrigine = 2415019;

constexpr Word JoursDesMois[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// The run-time's time stamp: the value rounded to the millisecond first, so
// that the date and the time always agree (23:59:59.9996 is the next day at
// midnight). For a negative value the date is the integral part and the time
// the absolute fraction. False for values that name no day.
bool VersHorodatage(double v, Int64& jour, Int64& milli)
{
    if (!std::isfinite(v))
        return false;
    const double ms = std::nearbyint(v * double(MSecsParJour));
    if (std::fabs(ms) > 9.0e18)
        return false;
    const Int64 total = Int64(ms);
    jour = DateDelta + total / MSecsParJour;
    milli = (total < 0 ? -total : total) % MSecsParJour;
    return true;
}

bool Bissextile(Int64 annee)
{
    return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
}

} // namespace

// ---------------------------------------------------------------------------

QDate TDateTime::Date() const
{
    Int64 jour, milli;
    if (!VersHorodatage(FValeur, jour, milli) || jour <= 0)
        return QDate();
    return QDate::fromJulianDay(jour - DateDelta + JourJulienOrigine);
}

QTime TDateTime::Heure() const
{
    Word h, m, s, ms;
    DecodeTime(*this, h, m, s, ms);
    return QTime(h, m, s, ms);
}

QDateTime TDateTime::ToQDateTime() const
{
    return QDateTime(Date(), Heure());
}

TDateTime TDateTime::FromQDate(const QDate& date)
{
    if (!date.isValid())
        return TDateTime();
    return TDateTime(double(date.toJulianDay() - JourJulienOrigine));
}

TDateTime TDateTime::FromQDateTime(const QDateTime& dateHeure)
{
    if (!dateHeure.isValid())
        return TDateTime();
    const double jour = double(dateHeure.date().toJulianDay() - JourJulienOrigine);
    const double heure = double(dateHeure.time().msecsSinceStartOfDay()) / double(MSecsParJour);
    return TDateTime(jour >= 0 ? jour + heure : jour - heure);
}

PTypeInfo TTypeInfoDe<TDateTime>::Get()
{
    static const TTypeInfo* info = [] {
        auto* i = new TTypeInfo;
        i->Kind = tkFloat;
        i->Nom = QStringLiteral("TDateTime");
        i->FloatType = ftDouble;
        i->TailleDelphi = 8;
        i->AlignementDelphi = 8;
        i->TailleCpp = sizeof(TDateTime);
        i->Operations = cv_detail::OperationsDe<TDateTime>();
        return i;
    }();
    return info;
}

// ---------------------------------------------------------------------------

bool IsLeapYear(Word annee)
{
    return Bissextile(annee);
}

Word DaysInAMonth(Word annee, Word mois)
{
    if (mois < 1 || mois > 12)
        return 0;
    return JoursDesMois[IsLeapYear(annee) ? 1 : 0][mois - 1];
}

bool TryEncodeDate(Word annee, Word mois, Word jour, TDateTime& resultat)
{
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > DaysInAMonth(annee, mois))
        return false;
    Int64 j = jour;
    for (int m = 1; m < mois; ++m)
        j += DaysInAMonth(annee, Word(m));
    const Int64 a = annee - 1;
    resultat = TDateTime(double(a * 365 + a / 4 - a / 100 + a / 400 + j - DateDelta));
    return true;
}

TDateTime EncodeDate(Word annee, Word mois, Word jour)
{
    TDateTime resultat;
    if (!TryEncodeDate(annee, mois, jour, resultat))
        throw EConvertError(RS_SysConst::SDateEncodeError);
    return resultat;
}

bool TryEncodeTime(Word heure, Word minute, Word seconde, Word milli, TDateTime& resultat)
{
    if (heure >= 24 || minute >= 60 || seconde >= 60 || milli >= 1000)
        return false;
    const Int64 ms = ((Int64(heure) * 60 + minute) * 60 + seconde) * 1000 + milli;
    resultat = TDateTime(double(ms) / double(MSecsParJour));
    return true;
}

TDateTime EncodeTime(Word heure, Word minute, Word seconde, Word milli)
{
    TDateTime resultat;
    if (!TryEncodeTime(heure, minute, seconde, milli, resultat))
        throw EConvertError(RS_SysConst::STimeEncodeError);
    return resultat;
}

void DecodeDate(TDateTime dt, Word& annee, Word& mois, Word& jour)
{
    annee = mois = jour = 0;
    Int64 t, milli;
    if (!VersHorodatage(dt.Valeur(), t, milli) || t <= 0)
        return;
    constexpr Int64 D1 = 365;
    constexpr Int64 D4 = D1 * 4 + 1;
    constexpr Int64 D100 = D4 * 25 - 1;
    constexpr Int64 D400 = D100 * 4 + 1;
    Int64 reste = t - 1;
    Int64 a = 1 + 400 * (reste / D400);
    reste %= D400;
    Int64 i = reste / D100;
    reste %= D100;
    if (i == 4) {
        --i;
        reste += D100;
    }
    a += i * 100;
    a += 4 * (reste / D4);
    reste %= D4;
    i = reste / D1;
    reste %= D1;
    if (i == 4) {
        --i;
        reste += D1;
    }
    a += i;
    if (a > 65535)
        return;
    const int bissextile = Bissextile(a) ? 1 : 0;
    int m = 0;
    while (reste >= JoursDesMois[bissextile][m]) {
        reste -= JoursDesMois[bissextile][m];
        ++m;
    }
    annee = Word(a);
    mois = Word(m + 1);
    jour = Word(reste + 1);
}

void DecodeTime(TDateTime dt, Word& heure, Word& minute, Word& seconde, Word& milli)
{
    heure = minute = seconde = milli = 0;
    Int64 t, ms;
    if (!VersHorodatage(dt.Valeur(), t, ms))
        return;
    heure = Word(ms / 3600000);
    minute = Word(ms / 60000 % 60);
    seconde = Word(ms / 1000 % 60);
    milli = Word(ms % 1000);
}

int DayOfWeek(TDateTime dt)
{
    Int64 t, ms;
    if (!VersHorodatage(dt.Valeur(), t, ms))
        return 0;
    return int((t % 7 + 7) % 7) + 1;
}

int DayOfTheWeek(TDateTime dt)
{
    Int64 t, ms;
    if (!VersHorodatage(dt.Valeur(), t, ms))
        return 0;
    return int(((t - 1) % 7 + 7) % 7) + 1;
}

TDateTime DateOf(TDateTime dt)
{
    return TDateTime(std::trunc(dt.Valeur()));
}

TDateTime TimeOf(TDateTime dt)
{
    return TDateTime(dt.Valeur() - std::trunc(dt.Valeur()));
}

TDateTime Now()
{
    return TDateTime::FromQDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return TDateTime::FromQDate(QDate::currentDate());
}
