#pragma once
// A student's bonus and average trend for a service in a period.

#include "model/notation/TableOB_RelationEleveServiceNotation.decl.h"

class TXiRelationEleveServiceNotation : public TXiRelationEleveServiceNotation_Base
{
    CV_CLASSE(TXiRelationEleveServiceNotation, TXiRelationEleveServiceNotation_Base)

    using TXiRelationEleveServiceNotation_Base::TXiRelationEleveServiceNotation_Base;
};
