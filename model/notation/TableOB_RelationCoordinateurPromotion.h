#pragma once
// The pedagogical coordinator of each cohort.

#include "model/TableOB_Ressource.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_RelationCoordinateurPromotion.decl.h"

class TXiRelationCoordinateurPromotion : public TXiRelationCoordinateurPromotion_Base
{
    CV_CLASSE(TXiRelationCoordinateurPromotion, TXiRelationCoordinateurPromotion_Base)

    using TXiRelationCoordinateurPromotion_Base::TXiRelationCoordinateurPromotion_Base;

    // 0 when the cohort has none.
    Cardinal CoordinateurDePromotion(Cardinal APromotion) const
    {
        const TypeRelationCoordinateurPromotion* r = Contenu(NumeroRelationDePromotion(APromotion));
        return r ? r->NumeroCoordinateur : 0;
    }
    TCardinalDynArray PromotionsDuCoordinateur(Cardinal ACoordinateur) const
    {
        return EnsembleTrie(ProjectionChamp(this, ListeRelationsDuCoordinateur(ACoordinateur),
                                            [](const TypeRelationCoordinateurPromotion& r) { return r.NumeroPromotion; }));
    }
    // 0 designates nobody: "no person" never coordinates, even a cohort
    // without coordinator, so that a rights test handed no teacher fails.
    bool EstCoordinateurDePromotion(Cardinal APersonne, Cardinal APromotion) const
    {
        return APersonne != 0 && CoordinateurDePromotion(APromotion) == APersonne;
    }
};
