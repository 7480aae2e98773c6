#pragma once
// The graded assignments of the grading services.

#include "model/notation/TableOB_Devoir.decl.h"

class TXiDevoir : public TXiDevoir_Base
{
    CV_CLASSE(TXiDevoir, TXiDevoir_Base)

    using TXiDevoir_Base::TXiDevoir_Base;
};
