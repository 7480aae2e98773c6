#pragma once
// The historical grading services of a historical module, with their rank.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_ModuleNotationHistorique.h"
#include "model/notation/TableOB_RelationHistoriqueServiceNotationModuleNotation.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

inline constexpr Cardinal COrdreServiceHorsModule = 0xFFFFFFFF;

class TXiRelationHistoriqueServiceNotationModuleNotation : public TXiRelationHistoriqueServiceNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueServiceNotationModuleNotation, TXiRelationHistoriqueServiceNotationModuleNotation_Base)

    using TXiRelationHistoriqueServiceNotationModuleNotation_Base::TXiRelationHistoriqueServiceNotationModuleNotation_Base;
    using TRelation = TypeRelationHistoriqueServiceNotationModuleNotation;

    // The module first; FFFFFFFF (not 0, a rank) when the service is not in
    // the module.
    Cardinal GetOrdre(Cardinal AModule, Cardinal AService) const
    {
        const TRelation* r = Contenu(ChercherRelation(AService, AModule));
        return r ? r->Ordre : COrdreServiceHorsModule;
    }
    TCardinalDynArray ServicesDuModule(Cardinal AModule) const
    {
        return ProjectionChamp(this, ListeParModule(AModule), [](const TRelation& r) { return r.NumeroServiceNotationHistorique; });
    }
    TCardinalDynArray ModulesDuService(Cardinal AService) const
    {
        return ProjectionChamp(this, ListeParService(AService), [](const TRelation& r) { return r.NumeroModuleNotationHistorique; });
    }
};
