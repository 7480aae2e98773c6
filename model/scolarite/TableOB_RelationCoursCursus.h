#pragma once

#include "model/scolarite/TableOB_RelationCoursCursus.decl.h"

class TXiRelationCoursCursus : public TXiRelationCoursCursus_Base
{
    CV_CLASSE(TXiRelationCoursCursus, TXiRelationCoursCursus_Base)

    using TXiRelationCoursCursus_Base::TXiRelationCoursCursus_Base;
};
