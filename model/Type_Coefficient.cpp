#include "model/Type_Coefficient.h"

#include "core/object/Instanciateurs.h"

#include <bit>
#include <cmath>

TypeCoefficient CoefficientInvalide()
{
    return std::bit_cast<double>(quint64(0xFFF8000000000000ull));
}

bool CoefficientEstValide(TypeCoefficient ACoefficient)
{
    return std::isfinite(ACoefficient);
}

bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B)
{
    return ComparerDoublesTotal(A, B) == 0;
}

bool ComparerCoefficients(TypeCoefficient A, TypeCoefficient B, Integer& AOrdre)
{
    AOrdre = ComparerDoublesTotal(A, B);
    return AOrdre != 0;
}

TypeCoefficient CoefficientDepuisV1(Cardinal AValeur)
{
    const Cardinal v = AValeur & 0xFFFF;
    if (v == 0xFFFE || v == 0xFFFF || (v & 0xFF) >= 100)
        return CoefficientInvalide();
    return double((v >> 8) * 100 + (v & 0xFF)) * 0.01;
}
