#pragma once
// The historical modules graded in a historical period, with the module's
// coefficient and roundings there.

#include "model/notation/TableOB_RelationHistoriquePeriodeNotationModuleNotation.decl.h"

class TXiRelationHistoriquePeriodeNotationModuleNotation : public TXiRelationHistoriquePeriodeNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationHistoriquePeriodeNotationModuleNotation, TXiRelationHistoriquePeriodeNotationModuleNotation_Base)

    using TXiRelationHistoriquePeriodeNotationModuleNotation_Base::TXiRelationHistoriquePeriodeNotationModuleNotation_Base;
};
