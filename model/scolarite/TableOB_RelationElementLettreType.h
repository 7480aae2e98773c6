#pragma once

#include "model/scolarite/TableOB_RelationElementLettreType.decl.h"

class TXiRelationElementLettreType : public TXiRelationElementLettreType_Base
{
    CV_CLASSE(TXiRelationElementLettreType, TXiRelationElementLettreType_Base)

    using TXiRelationElementLettreType_Base::TXiRelationElementLettreType_Base;
};
