#pragma once
// The historical grading services graded in a historical period.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_CalendrierNotationHistorique.decl.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriquePeriodeNotationServiceNotation.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

class TXiRelationHistoriquePeriodeNotationServiceNotation : public TXiRelationHistoriquePeriodeNotationServiceNotation_Base
{
    CV_CLASSE(TXiRelationHistoriquePeriodeNotationServiceNotation, TXiRelationHistoriquePeriodeNotationServiceNotation_Base)

    using TXiRelationHistoriquePeriodeNotationServiceNotation_Base::TXiRelationHistoriquePeriodeNotationServiceNotation_Base;
    using TRelation = TypeRelationHistoriquePeriodeNotationServiceNotation;

    // By relation number, one value per relation.
    TCardinalDynArray PeriodesDuService(Cardinal AService) const
    {
        return ProjectionChamp(this, ListeParService(AService), [](const TRelation& r) { return r.NumeroPeriodeNotationHistorique; });
    }
    TCardinalDynArray RelationsDuServiceDansLeCalendrier(Cardinal AService, Cardinal ACalendrier) const
    {
        return EnsembleFiltre(
            this, ListeParCalendrier(ACalendrier),
            [AService](const TRelation& r) { return r.NumeroServiceNotationHistorique == AService; },
            [](const TRelation& r) { return NumeroDuContenu(&r); });
    }
};
