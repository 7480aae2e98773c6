#include "model/Type_Occupation.h"

#include <algorithm>

void InitialiserOccupation(TypeOccupation& AOccupation, Integer ANombreSemaines, Integer ANombrePlaces)
{
    const qsizetype lignes = ANombreSemaines < 0 ? 0 : qsizetype(ANombreSemaines) + 1;
    AOccupation = TypeOccupation(lignes, QList<Integer>(std::max<Integer>(ANombrePlaces, 0), 0));
}
