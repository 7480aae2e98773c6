#pragma once
// Text forms of typed values as the web publication stores and exchanges
// them (its parameters, their exports, the data sent to the web pages), and
// as the embedded pages expect dates and numbers. They are fixed forms,
// independent of the user's settings, because they are stored and parsed
// back. The week-domain and colour forms need the calendar and drawing
// layers: they are in platform/HttpChaine.h.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/TypInfo.h"
#include "core/containers/Ensembles.h"
#include "core/serialization/JsonUtilitaire.h"

#include <QString>

// The name of a variable type (TypeHttpVariable, JsonUtilitaire.h) written
// where the type itself is stored (the SQL export of the
// publication parameters); empty for the types that have none.
QString TypeHttpVariableEnChaine(TypeHttpVariable AType);

class THttpChaine
{
public:
    // "true" or "false".
    static QString BooleanToString(bool AValeur);
    // True for "1" and for any case of "true"; false for anything else.
    static bool StringToBoolean(const QString& AValeur);

    // Decimal digits padded on the left with "0" up to ATaille characters
    // (a longer number is not cut).
    static QString CardinalToString(Cardinal AValeur, Cardinal ATaille);
    // 0 for a text that is not an integer or is negative; the low 32 bits
    // of a larger value.
    static Cardinal StringToCardinal(const QString& AValeur);

    // "dd/mm/yyyy", each part with at least two digits; with the time when
    // asked and the time of day is not 00:00:00: " hh:nn:ss".
    static QString TDateTimeToString(TDateTime ADate, bool AAvecHeure);
    // General decimal form, up to 15 significant digits, comma separator.
    static QString DoubleToString(double AValeur);

    // "[1..3,5,6,9]": runs of three or more as "first..last", of two as
    // "a,b"; "[]" when empty.
    static QString EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble);
    // The bracketed form, or a bit string ("0110" is {1, 2}). False, with
    // the set empty, when an item does not read, or when the ".." ranges
    // would add more than cValeursMaxEnsemble values in all (a short text
    // must not be able to exhaust memory).
    static bool StringToEnsembleCardinal(const QString& AChaine, TypeEnsembleCardinal& AEnsemble);
    static constexpr Int64 cValeursMaxEnsemble = 16777216;
};
