#pragma once
// The roll calls taken: one article per course and week whose attendance
// was called.

#include "model/scolarite/TableOB_Appel.decl.h"

class TXiAppel : public TXiAppel_Base
{
    CV_CLASSE(TXiAppel, TXiAppel_Base)

    using TXiAppel_Base::TXiAppel_Base;
};
