#pragma once
// The hierarchy of grading services: a sub-service and its parent.

#include "model/notation/TableOB_RelationServicesNotation.decl.h"

class TXiRelationServicesNotation : public TXiRelationServicesNotation_Base
{
    CV_CLASSE(TXiRelationServicesNotation, TXiRelationServicesNotation_Base)

    using TXiRelationServicesNotation_Base::TXiRelationServicesNotation_Base;
};
