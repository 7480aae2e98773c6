#include "model/Type_CardinalArrayOfTInterval.h"

#include <algorithm>

TypeCardinalArrayOfTInterval CreerCardinalArrayOfTInterval(Cardinal ANumero,
                                                           TTableauOuvert<TypeIntervalDateTime> AIntervals)
{
    TypeCardinalArrayOfTInterval r;
    r.Numero = ANumero;
    r.Intervals = QList<TypeIntervalDateTime>(AIntervals.begin(), AIntervals.end());
    return r;
}

TCardinalDynArray NumerosDeTypeCardinalArrayOfTInterval(const TypeCardinalArrayOfTIntervalDynArray& AListe)
{
    TCardinalDynArray numeros;
    numeros.reserve(AListe.size());
    for (const TypeCardinalArrayOfTInterval& r : AListe)
        numeros.append(r.Numero);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}
