#pragma once
// Days of the week as the whole system numbers them: 1 = Monday .. 7 =
// Sunday (ISO), the day sets held in one byte (bit n for day n), and the
// class-level conversions between dates and days.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"
#include "core/object/ObjetInterfacable.h"

#include <QString>

// OB_Bidon (0) is no day; it keeps the real days at their ISO numbers.
CV_ENUM(TypeJourOB_Base, OB_Bidon, OB_Lundi, OB_Mardi, OB_Mercredi, OB_Jeudi, OB_Vendredi, OB_Samedi, OB_Dimanche)

// A day of the week, OB_Lundi..OB_Dimanche. The C++ type cannot narrow the
// enumeration to 1..7; every operation taking a day treats a value outside
// that range as no day.
using TypeJourOB = TypeJourOB_Base;

inline constexpr Integer JourOBMin = 1;
inline constexpr Integer JourOBMax = 7;

constexpr Boolean EstJourOBValide(TypeJourOB AJourOB)
{
    return Integer(AJourOB) >= JourOBMin && Integer(AJourOB) <= JourOBMax;
}

// Set of days in one byte: bit n is day n. Bit 0 belongs to no day; a byte
// read from a stored number keeps it untouched, and the day operations
// ignore it.
using TypeEnsembleJoursOB = TSetOf<TypeJourOB_Base, 1, 7>;
static_assert(TypeEnsembleJoursOB::TailleOctets == 1 && sizeof(TypeEnsembleJoursOB) == 1);

// The column of a working day in the week grid, counted over the working
// days only, from 0.
using TypeJourGrille = Integer;

// Monday to Saturday, the working days of a new base; Monday to Friday.
inline constexpr Cardinal JoursLundiASamedi = 126;
inline constexpr Cardinal JoursLundiAVendredi = 62;

class TJourOB : public TClasseNonInstanciable
{
public:
    // 1 = Monday .. 7 = Sunday; OB_Bidon for a value that names no day (not
    // a number, infinite).
    static TypeJourOB JourOBDuJourDeDate(TDateTime ALaDate);
    // A date of exactly 0 is no date: the reference day stands for it.
    static TypeJourOB JourOBDeDate(TDateTime ADate, TypeJourOB AJourOBDeReference);
    // Monday = 0: the day index of the calendar libraries.
    static constexpr Integer IJourOBEnIJourOuvreDesLibrairies(Integer IJourOB) { return IJourOB - 1; }

    // The date of that day in the Monday-to-Sunday week holding ALaDate; the
    // time of day of ALaDate stays.
    static TDateTime DateDuJourOBDeLaMemeSemaineQueDate(TypeJourOB AJourOB, TDateTime ALaDate);
    // Called for every date computed from a week number: the seven days of
    // the first date's week are kept between calls, so that the answer is
    // one addition while the first date does not change.
    static TDateTime DateDuJourOBEtDeLaSemaineNumero(TDateTime APremiereDate, TypeJourOB AJourOB, Integer ANoSemaine);
    // Empties the week cache (program end; tests).
    static void OublierSemaineEnCache();

    // The name of the day in the user's format settings, long or short;
    // upper case, or with its first letter in upper case. Empty for a value
    // that is no day.
    static QString JourToStr(TypeJourOB AJourOB, Boolean ANomLong, Boolean AUpperCase, Boolean A1ereLettreUpperCase);

    // Over days 1..7 only.
    static Integer CompterJours(const TypeEnsembleJoursOB& ASetJours);
    // The lowest / highest day of the set; Monday when the set is empty.
    static TypeJourOB ChercherLePremierJour(const TypeEnsembleJoursOB& ASetJours);
    static TypeJourOB ChercherLeDernierJour(const TypeEnsembleJoursOB& ASetJours);

    // The set's byte as a number, and the low byte of a number as a set
    // (126 = Monday to Saturday).
    static Cardinal EnsembleJoursOBEnCardinal(const TypeEnsembleJoursOB& AValeur);
    static TypeEnsembleJoursOB CardinalEnEnsembleJoursOB(Cardinal AValeur);
};
