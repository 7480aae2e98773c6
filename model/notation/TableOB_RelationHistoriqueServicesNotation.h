#pragma once
// The sub-services of the historical grading services.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServicesNotation.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

class TXiRelationHistoriqueServicesNotation : public TXiRelationHistoriqueServicesNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueServicesNotation, TXiRelationHistoriqueServicesNotation_Base)

    using TXiRelationHistoriqueServicesNotation_Base::TXiRelationHistoriqueServicesNotation_Base;

    bool EstSousService(Cardinal AFils) const { return ChercherParFils(AFils) != 0; }
    Cardinal GetPere(Cardinal AFils) const
    {
        const TypeRelationHistoriqueServicesNotation* r = Contenu(ChercherParFils(AFils));
        return r ? r->NumeroPere : 0;
    }
    TCardinalDynArray ListeDesFils(Cardinal APere) const
    {
        return ProjectionChamp(this, ListeRelationsDuPere(APere),
                               [](const TypeRelationHistoriqueServicesNotation& r) { return r.NumeroFils; });
    }
};
