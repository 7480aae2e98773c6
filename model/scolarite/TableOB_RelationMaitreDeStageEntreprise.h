#pragma once
// The companies each internship tutor acts for.

#include "model/scolarite/TableOB_RelationMaitreDeStageEntreprise.decl.h"

class TXiRelationMaitreDeStageEntreprise : public TXiRelationMaitreDeStageEntreprise_Base
{
    CV_CLASSE(TXiRelationMaitreDeStageEntreprise, TXiRelationMaitreDeStageEntreprise_Base)

    using TXiRelationMaitreDeStageEntreprise_Base::TXiRelationMaitreDeStageEntreprise_Base;
};
