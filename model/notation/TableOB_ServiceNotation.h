#pragma once
// The grading services: a graded subject with its coefficient, its
// report-card options, its ECTS settings and its absence penalty.

#include "model/notation/TableOB_ServiceNotation.decl.h"

class TXiServiceNotation : public TXiServiceNotation_Base
{
    CV_CLASSE(TXiServiceNotation, TXiServiceNotation_Base)

    using TXiServiceNotation_Base::TXiServiceNotation_Base;
};
