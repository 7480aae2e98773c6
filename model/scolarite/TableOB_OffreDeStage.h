#pragma once

#include "model/scolarite/TableOB_OffreDeStage.decl.h"

class TXiOffreDeStage : public TXiOffreDeStage_Base
{
    CV_CLASSE(TXiOffreDeStage, TXiOffreDeStage_Base)

    using TXiOffreDeStage_Base::TXiOffreDeStage_Base;
};
