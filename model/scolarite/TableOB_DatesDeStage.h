#pragma once

#include "model/scolarite/TableOB_DatesDeStage.decl.h"

class TXiDatesDeStage : public TXiDatesDeStage_Base
{
    CV_CLASSE(TXiDatesDeStage, TXiDatesDeStage_Base)

    using TXiDatesDeStage_Base::TXiDatesDeStage_Base;
};
