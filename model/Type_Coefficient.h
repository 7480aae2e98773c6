#pragma once
// The coefficient of a grading service, an assignment or a module, and its
// older 16-bit form (integer part in the high byte, hundredths in the low one).

#include "compat/rtl/Types.h"

using TypeCoefficient = double;
using TypeCoefficientV1 = Word;

// The quiet NaN FFF8 0000 0000 0000.
TypeCoefficient CoefficientInvalide();
// A finite number.
bool CoefficientEstValide(TypeCoefficient ACoefficient);
// Equal in the total order of doubles: a NaN equals a NaN of the same bits.
bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B);
// AOrdre: -1, 0 or 1 in that order; true when they differ.
bool ComparerCoefficients(TypeCoefficient A, TypeCoefficient B, Integer& AOrdre);
// The low 16 bits in the older form: FFFE, FFFF and hundredths of 100 or more
// give the invalid coefficient.
TypeCoefficient CoefficientDepuisV1(Cardinal AValeur);
