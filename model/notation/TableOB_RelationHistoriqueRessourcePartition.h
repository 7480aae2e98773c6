#pragma once
// The historical partition that each TD group or option belongs to.

#include "model/notation/TableOB_RelationHistoriqueRessourcePartition.decl.h"

class TXiRelationHistoriqueRessourcePartition : public TXiRelationHistoriqueRessourcePartition_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourcePartition, TXiRelationHistoriqueRessourcePartition_Base)

    using TXiRelationHistoriqueRessourcePartition_Base::TXiRelationHistoriqueRessourcePartition_Base;
};
