#include "model/scolarite/TableOB_RelationRessourcePartition.h"

#include "model/TableOB_Ressource.h"
#include "model/scolarite/TableOB_Partition.h"

Cardinal TXiRelationRessourcePartition::ClasseDeRessource(Cardinal ARessource) const
{
    const Cardinal partition = PartitionDeRessource(ARessource);
    if (partition == 0)
        return 0;
    return Partitions()->Lire(partition).NumeroClasse;
}

Cardinal TXiRelationRessourcePartition::ChercherRessourceDePartition(Cardinal APartition, const QString& ANom, const QString& ACode,
                                                                     TypeGenreRessource AGenre) const
{
    Cardinal trouvee = 0;
    for (const Cardinal ressource : ListeRessourcesDePartition(APartition)) {
        const TypeRessource* r = Ressources()->Contenu(ressource);
        if (r && r->Nom == ANom && r->Code == ACode && r->Genre == AGenre)
            trouvee = std::max(trouvee, ressource);
    }
    return trouvee;
}
