#include "model/scolarite/TableOB_RessourceCursus.h"

#include <algorithm>

Cardinal TXiRessourceCursus::CursusDeLaRessourcePourPeriode(Cardinal ARessource, Cardinal APeriode) const
{
    TypeRessourceCursus cle{};
    cle.NumeroRessource = ARessource;
    for (const Cardinal n : IndexRessource()->GetNumerosArticles(cle)) {
        const TypeRessourceCursus* r = Contenu(n);
        if (r && r->NumeroPeriode == APeriode)
            return r->NumeroCursus;
    }
    return 0;
}

TCardinalDynArray TXiRessourceCursus::RessourcesDuCursus(Cardinal ACursus) const
{
    TCardinalDynArray ressources;
    for (const Cardinal n : RessourcesCursusDuCursus(ACursus))
        ressources.append(Contenu(n)->NumeroRessource);
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    return ressources;
}
