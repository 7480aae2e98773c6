#pragma once
// The internship tutors of each internship.

#include "model/scolarite/TableOB_RelationStageMaitreDeStage.decl.h"

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base
{
    CV_CLASSE(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base)

    using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;
};
