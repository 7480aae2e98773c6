#pragma once
// Places of the week grid kept per week: element w is the set of place
// indices of week w; element 0 belongs to no week.

#include "core/containers/Ensembles.h"

#include "compat/rtl/Types.h"

#include <QList>

using TPlacesParSemaineDynArray = QList<TypeEnsembleInteger>;

// Weeks 1..ANombreSemaines, each with no place; none for a count of 0 or
// less.
TPlacesParSemaineDynArray CreerPlacesParSemaine(Integer ANombreSemaines);
// The number of weeks (0 for a table without even element 0).
Integer NombreSemainesDePlaces(const TPlacesParSemaineDynArray& APlacesParSemaine);
// Every week gets exactly these places (sorted, without duplicates).
void AffecterPlacesParSemaine(TPlacesParSemaineDynArray& APlacesParSemaine, TTableauOuvert<Integer> APlaces);
// These places are added to every week.
void AjouterPlacesParSemaine(TPlacesParSemaineDynArray& APlacesParSemaine, TTableauOuvert<Integer> APlaces);
