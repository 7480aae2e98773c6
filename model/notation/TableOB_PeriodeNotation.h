#pragma once
// The grading periods (semesters, trimesters), each in a grading calendar.

#include "model/notation/TableOB_PeriodeNotation.decl.h"

class TXiPeriodeNotation : public TXiPeriodeNotation_Base
{
    CV_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)

    using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;
};
