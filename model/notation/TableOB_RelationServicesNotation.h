#pragma once
// The hierarchy of grading services: a sub-service and its parent.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_RelationServicesNotation.decl.h"
#include "model/notation/TableOB_ServiceNotation.h"

class TXiRelationServicesNotation : public TXiRelationServicesNotation_Base
{
    CV_CLASSE(TXiRelationServicesNotation, TXiRelationServicesNotation_Base)

    using TXiRelationServicesNotation_Base::TXiRelationServicesNotation_Base;

    Cardinal ServicePere(Cardinal AService) const
    {
        const TypeRelationServicesNotation* r = Contenu(NumeroRelationDuFils(AService));
        return r ? r->NumeroPere : 0;
    }
    // Ascending.
    TCardinalDynArray SousServices(Cardinal AService) const
    {
        return ProjectionChamp(this, ListeRelationsDuPere(AService), [](const TypeRelationServicesNotation& r) { return r.NumeroFils; });
    }
    bool EstSousService(Cardinal AService) const { return NumeroRelationDuFils(AService) != 0; }
    bool PossedeSousServices(Cardinal AService) const { return !ListeRelationsDuPere(AService).isEmpty(); }
};
