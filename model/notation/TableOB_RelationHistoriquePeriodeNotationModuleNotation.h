#pragma once
// The historical modules graded in a historical period, with the module's
// coefficient and roundings there.

#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_CalendrierNotationHistorique.decl.h"
#include "model/notation/TableOB_ModuleNotationHistorique.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriquePeriodeNotationModuleNotation.decl.h"

class TXiRelationHistoriquePeriodeNotationModuleNotation : public TXiRelationHistoriquePeriodeNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationHistoriquePeriodeNotationModuleNotation, TXiRelationHistoriquePeriodeNotationModuleNotation_Base)

    using TXiRelationHistoriquePeriodeNotationModuleNotation_Base::TXiRelationHistoriquePeriodeNotationModuleNotation_Base;

    TypeArrondi GetArrondiGeneral(Cardinal APeriode, Cardinal AModule) const
    {
        const TypeRelationHistoriquePeriodeNotationModuleNotation* r = Contenu(ChercherRelation(APeriode, AModule));
        return r ? r->ArrondiGeneral : TypeArrondi::PasDArrondi;
    }
};
