#pragma once
// Calendar arithmetic shared by the time frame, the domain translators and
// the calendar controls: week numbers counted from a first date, relative
// months (month 1 is the month of the first date), the weeks of a month,
// month and day names; and the texts of durations.
//
// Every week computation counts whole days (the date part of each
// date-time), so a time of day never moves a date into another week.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/System.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_MethodesCalendrier {
CV_RESOURCESTRING(MethodesCalendrier, SLettreHeure, "h")
CV_RESOURCESTRING(MethodesCalendrier, SSuffixeMinutes, "mn")
} // namespace RS_MethodesCalendrier

class TMethodesCalendrier : public TClasseNonInstanciable
{
public:
    // The whole days of a date-time (its date part, truncated towards 0).
    // A value that is not a number counts as day 0; values beyond the
    // 64-bit range are held at its ends.
    static Int64 JoursEntiers(TDateTime ADate);

    // floor((days of ADate - days of ADatePremierJourSemaine1) / 7) + 1,
    // with no bound: 0 or less before the first date. Held within the
    // Integer range.
    static Integer NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1);
    // The school week number in decimal, or with ACalendaire the ISO week
    // number of the week's first day. Empty when that day is no valid date.
    static QString NumeroSemaineEnChaine(Integer ANumeroSemaine, TDateTime ADatePremierJourSemaine1, Boolean ACalendaire);
    // The ISO week number (1..53) of a date; 0 for no valid date.
    static Integer NumeroSemaineIso(TDateTime ADate);

    // The Monday of the date's week for Monday to Thursday, the next Monday
    // for Friday to Sunday; a whole date.
    static TDateTime LundiLePlusProche(TDateTime ADate);

    // (year of ADate - year of APremiereDate) x 12 + month of ADate - month
    // of APremiereDate + 1, kept in one byte as stored month sets do.
    static Byte MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate);
    // The calendar year and month of a relative month (month 1 is the month
    // of APremiereDate; month 0 the one before, and so on).
    static void AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Integer& AAnnee, Integer& AMois);
    // The calendar month 1..12 of a relative month.
    static Integer GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate);

    // The weeks holding the first and the last day of relative month AMois:
    // whole days from APremiereDate divided by 7 (rounded down), plus 1. The
    // first is raised to 1 when the month starts before the year; with
    // ACorrigerHorsAnnee the last is cut to 52. A month before the year can
    // give a last week below the first (no week).
    static void CalculerSemainesDuMoisNumero(Integer AMois, TDateTime APremiereDate, Integer& ADebut, Integer& AFin,
                                             Boolean ACorrigerHorsAnnee);
    // The month of a week (the month of its Monday): its relative month
    // AMois, its calendar month ANumeroMois, and that month's first and last
    // weeks, the last cut to 62.
    static void CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, TDateTime APremiereDate, Integer& ADebut,
                                                          Integer& AFin, Integer& AMois, Integer& ANumeroMois);

    // The date of day AJour (1 = Monday .. 7 = Sunday) in the Monday-to-
    // Sunday week of ADate; the time of day stays.
    static TDateTime DateDuJourDeLaMemeSemaineQueDate(Integer AJour, TDateTime ADate);
    // Days of that month; 0 for a month outside 1..12.
    static Integer NombreJours(Integer AAnnee, Integer AMois);
    // "janvier".."décembre", or "janv.".."déc." with ACourt; the first
    // letter in upper case with AMajuscule. Empty outside 1..12.
    static QString StrNumeroMoisEnFrancais(Integer AMois, Boolean ACourt, Boolean AMajuscule);
    // The locale's long or short name of day AJour numbered 1 = Sunday ..
    // 7 = Saturday (the platform's numbering); empty outside 1..7.
    static QString NomDuJour(Integer AJour, Boolean ANomLong);

    // A relative month as the month set carries it: only 0..255 exist.
    static Boolean EstMoisRelatifValide(Integer AMoisRelatif) { return AMoisRelatif >= 0 && AMoisRelatif <= 255; }
};

CV_ENUM(TypeFormatHeure, FH_CentiemesHeures, FH_HeuresMinutes)

// Durations given in seconds, written as hours with hundredths (1,50) or as
// hours and minutes (1h30); time-of-day values as date-time fractions.
class TCustomTime : public TClasseNonInstanciable
{
public:
    // The hours written with AFormatHeures, then ASeparateur, then the
    // hundredths of an hour or the minutes written with AFormatMinutes. The
    // number formats count digits: each "0" is a digit always written, "#"
    // a digit written only when needed ("0", "#0", "00"). A negative
    // duration is written with a leading "-". Hundredths and minutes are
    // rounded to the nearest, a full hour carried.
    static QString FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, const QString& ASeparateur,
                                 const QString& AFormatHeures, const QString& AFormatMinutes);
    // The platform's short text of a duration: "45mn" under an hour, else
    // hours, the hour letter and two-digit minutes ("1h30", "2h00"); with
    // ACentiemes the hours with hundredths and the hour letter ("1,50h").
    static QString TempsEnChaine(Int64 ASecondes, Boolean ACentiemes = false);
    // The time of day AHeures:AMinutes as a fraction of a day (minutes may
    // exceed 59 and are carried).
    static TDateTime EncoderHeures(Integer AHeures, Integer AMinutes);

    // The hour letter of hour texts and the suffix of minute texts.
    static QString LettreHeure();
    static QString SuffixeMinutes();
    static void SetLettreHeure(const QString& AValeur);
    static void SetSuffixeMinutes(const QString& AValeur);
};

// Sets the hour letter and the minute suffix from their translatable texts.
void InitialiserUnite_MethodesCalendrier();
