#pragma once
// Where a grading service sits in a grading module: under which parent
// service (0: the top of the module), at which rank.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_ModuleNotation.h"
#include "model/notation/TableOB_RelationServiceNotationModuleNotation.decl.h"
#include "model/notation/TableOB_ServiceNotation.h"

class TXiRelationServiceNotationModuleNotation : public TXiRelationServiceNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationServiceNotationModuleNotation, TXiRelationServiceNotationModuleNotation_Base)

    using TXiRelationServiceNotationModuleNotation_Base::TXiRelationServiceNotationModuleNotation_Base;
    using TRelation = TypeRelationServiceNotationModuleNotation;

    // The top-level services in rank order, then the sub-services grouped
    // by ascending parent number, each group in rank order.
    TCardinalDynArray ServicesDuModule(Cardinal AModule) const
    {
        return ProjectionChamp(this, ListeRelationsDuModule(AModule), [](const TRelation& r) { return r.NumeroServiceNotation; });
    }
    TCardinalDynArray ServicesDuModuleEtDuPere(Cardinal AModule, Cardinal APere) const
    {
        return ProjectionChamp(this, ListeRelationsDuModuleEtDuPere(AModule, APere),
                               [](const TRelation& r) { return r.NumeroServiceNotation; });
    }
    TCardinalDynArray ModulesDuService(Cardinal AService) const
    {
        return ProjectionChamp(this, ListeRelationsDuService(AService), [](const TRelation& r) { return r.NumeroModuleNotation; });
    }
    // The module first; 0 when the service is not in the module.
    Cardinal OrdreDuService(Cardinal AModule, Cardinal AService) const
    {
        const TRelation* r = Contenu(NumeroRelation(AService, AModule));
        return r ? r->Ordre : 0;
    }
};
