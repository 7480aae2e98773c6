#pragma once
// The grading periods of a grading module, with the module's coefficient and
// roundings in each.

#include "model/notation/TableOB_RelationPeriodeNotationModuleNotation.decl.h"

class TXiRelationPeriodeNotationModuleNotation : public TXiRelationPeriodeNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationModuleNotation_Base)

    using TXiRelationPeriodeNotationModuleNotation_Base::TXiRelationPeriodeNotationModuleNotation_Base;
};
