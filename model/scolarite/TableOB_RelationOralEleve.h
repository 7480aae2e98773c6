#pragma once

#include "model/scolarite/TableOB_RelationOralEleve.decl.h"

class TXiRelationOralEleve : public TXiRelationOralEleve_Base
{
    CV_CLASSE(TXiRelationOralEleve, TXiRelationOralEleve_Base)

    using TXiRelationOralEleve_Base::TXiRelationOralEleve_Base;
};
