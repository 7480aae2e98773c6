#pragma once
// Conversions shared by the net forms of grading tables: the roundings of
// forms before 13.0.1.0, which came in another order, and the grading
// calendar of a period.

#include "model/notes/Type_Arrondi.h"

#include "core/xi/BaseXi.h"

#include <optional>

// The rounding of the same name as an older one; none above 6.
std::optional<TypeArrondi> ArrondiDepuisAvant13_0_1_0(Byte AAncien);
// AArrondi takes the older rounding's new value; above 6 it is left as it was.
void LireArrondiAvant13_0_1_0(Byte AAncien, TypeArrondi& AArrondi);
// The grading calendar of the period; 0 for no period or one not there.
Cardinal CalendrierDePeriodeNotation(TBaseXi* ABaseXi, Cardinal ANumeroPeriode);
