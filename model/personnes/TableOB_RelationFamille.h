#pragma once
// Attachments of elements to sub-families, by the element's kind.

#include "model/personnes/TableOB_RelationFamille.decl.h"
#include "model/personnes/TableOB_SousFamille.h"

class TXiRelationFamille : public TXiRelationFamille_Base
{
    CV_CLASSE(TXiRelationFamille, TXiRelationFamille_Base)

    using TXiRelationFamille_Base::TXiRelationFamille_Base;

    Cardinal ChercherRelationDansSousFamille(Cardinal AFamille, Cardinal ASousFamille, Cardinal AElement,
                                             TypeGenreFamilles AGenre) const
    {
        return ChercherRelation(AElement, AFamille, AGenre, ASousFamille);
    }
    TCardinalDynArray ListeRelationsDElementDansFamille(Cardinal AFamille, Cardinal AElement, TypeGenreFamilles AGenre) const
    {
        return ListeRelationsDElementDansFamilleOrdonne(AFamille, AGenre, AElement);
    }
    // The sub-families of the element over all families, in order of first
    // appearance, without repeats.
    TCardinalDynArray ListeSousFamillesDElement(Cardinal AElement, TypeGenreFamilles AGenre) const;
    TCardinalDynArray ListeSousFamillesDElementDansFamille(Cardinal AFamille, Cardinal AElement, TypeGenreFamilles AGenre) const;
};
