#pragma once
// The retakes of assessments: at most one per assessment.

#include "model/notation/TableOB_DevoirDeRattrapage.decl.h"

class TXiDevoirDeRattrapage : public TXiDevoirDeRattrapage_Base
{
    CV_CLASSE(TXiDevoirDeRattrapage, TXiDevoirDeRattrapage_Base)

    using TXiDevoirDeRattrapage_Base::TXiDevoirDeRattrapage_Base;
};
