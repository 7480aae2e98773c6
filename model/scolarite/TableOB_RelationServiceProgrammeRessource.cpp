#include "model/scolarite/TableOB_RelationServiceProgrammeRessource.h"
#include "model/TableOB_Ressource.h"

#include <algorithm>

TCardinalDynArray TXiRelationServiceProgrammeRessource::EnsembleRessourcesDeServiceParGenres(Cardinal AService,
                                                                                             const TEnsemble<TypeGenreRessource>& AGenres) const
{
    TCardinalDynArray resultat;
    for (const Cardinal ressource : ListeRessourcesDeService(AService)) {
        const TypeRessource* r = Ressources()->Contenu(ressource);
        if (r && AGenres.Contient(r->Genre))
            resultat.append(ressource);
    }
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}
