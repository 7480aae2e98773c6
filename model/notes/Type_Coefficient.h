#pragma once
// The coefficient of a grading service, an assignment or a module, and its
// older 16-bit form (integer part in the high byte, hundredths in the low).

#include "compat/rtl/Types.h"

#include <bit>

using TypeCoefficient = double;
using TypeCoefficientV1 = Word;

inline constexpr quint64 BitsCoefficientInvalide = 0xFFF8000000000000ULL;
inline constexpr TypeCoefficient CoefficientInvalide = std::bit_cast<double>(BitsCoefficientInvalide);

// A finite number (by its bits: not a NaN, not an infinity).
inline constexpr bool CoefficientEstValide(TypeCoefficient ACoefficient)
{
    return (std::bit_cast<quint64>(ACoefficient) & 0x7FF0000000000000ULL) != 0x7FF0000000000000ULL;
}
// Equality and order in the total order of doubles.
bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B);
bool ComparerCoefficients(TypeCoefficient A, TypeCoefficient B, Integer& AOrdre);
// From the low 16 bits: FFFE, FFFF and a low byte of 100 or more give the
// invalid coefficient.
TypeCoefficient CoefficientDepuisV1(Cardinal AValeur);
