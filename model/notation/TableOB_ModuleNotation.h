#pragma once
// The grading modules (teaching units) of a cohort.

#include "model/notation/TableOB_ModuleNotation.decl.h"

class TXiModuleNotation : public TXiModuleNotation_Base
{
    CV_CLASSE(TXiModuleNotation, TXiModuleNotation_Base)

    using TXiModuleNotation_Base::TXiModuleNotation_Base;
};
