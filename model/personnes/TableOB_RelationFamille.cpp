#include "model/personnes/TableOB_RelationFamille.h"

namespace {

TCardinalDynArray SousFamillesSansDoublons(const TXiRelationFamille* ATable, const TCardinalDynArray& ARelations)
{
    TCardinalDynArray resultat;
    for (Cardinal n : ARelations)
        if (const TypeRelationFamille* r = ATable->Contenu(n))
            if (!resultat.contains(r->NumeroSousFamille))
                resultat.append(r->NumeroSousFamille);
    return resultat;
}

} // namespace

TCardinalDynArray TXiRelationFamille::ListeSousFamillesDElement(Cardinal AElement, TypeGenreFamilles AGenre) const
{
    return SousFamillesSansDoublons(this, ListeRelationsDElement(AElement, AGenre));
}

TCardinalDynArray TXiRelationFamille::ListeSousFamillesDElementDansFamille(Cardinal AFamille, Cardinal AElement,
                                                                           TypeGenreFamilles AGenre) const
{
    return SousFamillesSansDoublons(this, ListeRelationsDElementDansFamille(AFamille, AElement, AGenre));
}
