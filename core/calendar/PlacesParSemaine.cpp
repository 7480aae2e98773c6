#include "core/calendar/PlacesParSemaine.h"

TPlacesParSemaineDynArray CreerPlacesParSemaine(Integer ANombreSemaines)
{
    return TPlacesParSemaineDynArray(qsizetype(ANombreSemaines < 0 ? 0 : ANombreSemaines) + 1);
}

Integer NombreSemainesDePlaces(const TPlacesParSemaineDynArray& APlacesParSemaine)
{
    return APlacesParSemaine.isEmpty() ? 0 : Integer(APlacesParSemaine.size()) - 1;
}

void AffecterPlacesParSemaine(TPlacesParSemaineDynArray& APlacesParSemaine, TTableauOuvert<Integer> APlaces)
{
    // Built once: the weeks share its storage until one of them changes.
    const TypeEnsembleInteger places = TypeEnsembleInteger::Create(APlaces);
    for (qsizetype semaine = 1; semaine < APlacesParSemaine.size(); ++semaine)
        APlacesParSemaine[semaine] = places;
}

void AjouterPlacesParSemaine(TPlacesParSemaineDynArray& APlacesParSemaine, TTableauOuvert<Integer> APlaces)
{
    const TypeEnsembleInteger places = TypeEnsembleInteger::Create(APlaces);
    for (qsizetype semaine = 1; semaine < APlacesParSemaine.size(); ++semaine)
        APlacesParSemaine[semaine].Add(places);
}
