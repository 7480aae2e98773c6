#include "model/scolarite/TableOB_RetardEleve.h"

#include <algorithm>

TCardinalDynArray TXiRetardEleve::ListeParModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeRetardEleve cle{};
    cle.Modifiant.Genre = AGenre;
    cle.Modifiant.Numero = ANumero;
    return IndexModifiant()->GetNumerosArticles(cle);
}

TCardinalDynArray TXiRetardEleve::ListeParElevesSemainePlace(const TCardinalDynArray& AEleves, Cardinal ASemaine, Integer APlace) const
{
    TCardinalDynArray resultat;
    for (const Cardinal eleve : AEleves)
        if (const Cardinal retard = ChercherParEleveSemainePlace(eleve, ASemaine, APlace))
            resultat.append(retard);
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}
