#pragma once
// Times of day as the toolkit writes them.

#include "compat/rtl/DateTime.h"
#include "core/object/ObjetInterfacable.h"

#include <QString>

class TCustomTime : public TClasseNonInstanciable
{
public:
    // Two-digit hours and minutes with the program's time separator
    // ("08:05" under the French settings).
    static QString FormatHeure(TDateTime AHeure);
};
