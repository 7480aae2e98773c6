#pragma once
// The historical grading services graded in a historical period.

#include "model/notation/TableOB_RelationHistoriquePeriodeNotationServiceNotation.decl.h"

class TXiRelationHistoriquePeriodeNotationServiceNotation : public TXiRelationHistoriquePeriodeNotationServiceNotation_Base
{
    CV_CLASSE(TXiRelationHistoriquePeriodeNotationServiceNotation, TXiRelationHistoriquePeriodeNotationServiceNotation_Base)

    using TXiRelationHistoriquePeriodeNotationServiceNotation_Base::TXiRelationHistoriquePeriodeNotationServiceNotation_Base;
};
