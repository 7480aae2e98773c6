#pragma once
// Where a grading service sits in a grading module: under which parent
// service, at which rank.

#include "model/notation/TableOB_RelationServiceNotationModuleNotation.decl.h"

class TXiRelationServiceNotationModuleNotation : public TXiRelationServiceNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationServiceNotationModuleNotation, TXiRelationServiceNotationModuleNotation_Base)

    using TXiRelationServiceNotationModuleNotation_Base::TXiRelationServiceNotationModuleNotation_Base;
};
