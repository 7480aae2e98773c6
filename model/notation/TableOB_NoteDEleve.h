#pragma once
// The students' grades: one per assessment and student.

#include "model/notation/TableOB_NoteDEleve.decl.h"

class TXiNoteDEleve : public TXiNoteDEleve_Base
{
    CV_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base)

    using TXiNoteDEleve_Base::TXiNoteDEleve_Base;
};
