#pragma once
// The modules a curriculum uses.

#include "model/scolarite/TableOB_RelationCursusModule.decl.h"

class TXiRelationCursusModule : public TXiRelationCursusModule_Base
{
    CV_CLASSE(TXiRelationCursusModule, TXiRelationCursusModule_Base)

    using TXiRelationCursusModule_Base::TXiRelationCursusModule_Base;
};
