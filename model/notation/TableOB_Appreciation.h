#pragma once
// The report-card comments: one per student, service and period.

#include "model/notation/TableOB_Appreciation.decl.h"

class TXiAppreciation : public TXiAppreciation_Base
{
    CV_CLASSE(TXiAppreciation, TXiAppreciation_Base)

    using TXiAppreciation_Base::TXiAppreciation_Base;
};
