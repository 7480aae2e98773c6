#pragma once
// The benefits in kind of each internship.

#include "model/scolarite/TableOB_RelationStageAvantageEnNature.decl.h"

class TXiRelationStageAvantageEnNature : public TXiRelationStageAvantageEnNature_Base
{
    CV_CLASSE(TXiRelationStageAvantageEnNature, TXiRelationStageAvantageEnNature_Base)

    using TXiRelationStageAvantageEnNature_Base::TXiRelationStageAvantageEnNature_Base;
};
