#pragma once

#include "model/scolarite/TableOB_RelationRessourcePartition.decl.h"

class TXiRelationRessourcePartition : public TXiRelationRessourcePartition_Base
{
    CV_CLASSE(TXiRelationRessourcePartition, TXiRelationRessourcePartition_Base)

    using TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base;
};
