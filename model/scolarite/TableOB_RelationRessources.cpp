#include "model/scolarite/TableOB_RelationRessources.h"

#include "model/TableOB_Ressource.h"

Cardinal TXiRelationRessources::RelationEntre(Cardinal ARessource1, Cardinal ARessource2) const
{
    const TypeRessource* r1 = Ressources()->Contenu(ARessource1);
    const TypeRessource* r2 = Ressources()->Contenu(ARessource2);
    if (!r1 || !r2)
        return 0;
    return ChercherRelation(r1->Genre, ARessource1, r2->Genre, ARessource2);
}
