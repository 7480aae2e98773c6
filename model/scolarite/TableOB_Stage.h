#pragma once

#include "model/scolarite/TableOB_Stage.decl.h"

class TXiStage : public TXiStage_Base
{
    CV_CLASSE(TXiStage, TXiStage_Base)

    using TXiStage_Base::TXiStage_Base;
};
