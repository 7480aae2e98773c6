#pragma once
// Text forms of dates and numbers as the embedded web pages expect them.
// They are fixed forms, independent of the user's settings, because the
// pages parse them back.

#include "compat/rtl/DateTime.h"

#include <QString>

class THttpChaine
{
public:
    // "dd/mm/yyyy", each part with at least two digits; with the time when
    // asked and the time of day is not 00:00:00: " hh:nn:ss".
    static QString TDateTimeToString(TDateTime ADate, bool AAvecHeure);
    // General decimal form, up to 15 significant digits, comma separator.
    static QString DoubleToString(double AValeur);
};
