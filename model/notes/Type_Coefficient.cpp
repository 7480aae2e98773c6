#include "model/notes/Type_Coefficient.h"

#include "core/object/Instanciateurs.h"

bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B)
{
    return DoublesEgaux(A, B);
}

bool ComparerCoefficients(TypeCoefficient A, TypeCoefficient B, Integer& AOrdre)
{
    AOrdre = ComparerDoublesTotal(A, B);
    return AOrdre != 0;
}

TypeCoefficient CoefficientDepuisV1(Cardinal AValeur)
{
    const Cardinal mot = AValeur & 0xFFFF;
    const Cardinal bas = mot & 0xFF;
    if (mot >= 0xFFFE || bas >= 100)
        return CoefficientInvalide;
    return double((mot >> 8) * 100 + bas) * 0.01;
}
