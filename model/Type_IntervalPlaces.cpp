#include "model/Type_IntervalPlaces.h"

#include <algorithm>
#include <utility>

TypeIntervalPlaces operator*(const TypeIntervalPlaces& A, const TypeIntervalPlaces& B)
{
    TypeIntervalPlaces resultat;
    TypeIntervalPlaces a = A;
    TypeIntervalPlaces b = B;
    if (a.FPlaceDebut > a.FPlaceFin)
        std::swap(a.FPlaceDebut, a.FPlaceFin);
    if (b.FPlaceDebut > b.FPlaceFin)
        std::swap(b.FPlaceDebut, b.FPlaceFin);
    if (a.FPlaceFin < b.FPlaceDebut || b.FPlaceFin < a.FPlaceDebut)
        return resultat;
    // The ends come from the ordered copies: a run given backwards would
    // otherwise give a backwards (or wrong) result.
    resultat.SetPlaces(std::max(a.FPlaceDebut, b.FPlaceDebut), std::min(a.FPlaceFin, b.FPlaceFin));
    return resultat;
}
