#pragma once
// A student's bonus and average trend for a service in a period.

#include "model/TableOB_Eleve.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_RelationEleveServiceNotation.decl.h"
#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"

class TXiRelationEleveServiceNotation : public TXiRelationEleveServiceNotation_Base
{
    CV_CLASSE(TXiRelationEleveServiceNotation, TXiRelationEleveServiceNotation_Base)

    using TXiRelationEleveServiceNotation_Base::TXiRelationEleveServiceNotation_Base;

    // The student, the period, then the service; 0.0 when the service is
    // not graded in the period or the student has no bonus there.
    TypeNote GetBonus(Cardinal AEleve, Cardinal APeriode, Cardinal AService) const
    {
        const Cardinal relation = RelationsPeriodeService()->NumeroRelation(APeriode, AService);
        const TypeRelationEleveServiceNotation* r = relation ? Contenu(NumeroRelation(AEleve, relation)) : nullptr;
        return r ? r->Bonus : 0.0;
    }
    TCardinalDynArray ElevesDeRelationPeriodeService(Cardinal ARelation) const
    {
        return ProjectionChamp(this, ListeRelationsDeRelationPeriodeService(ARelation),
                               [](const TypeRelationEleveServiceNotation& r) { return r.NumeroEleve; });
    }
};
