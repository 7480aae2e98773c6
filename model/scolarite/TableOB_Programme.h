#pragma once

#include "model/scolarite/TableOB_Programme.decl.h"

class TXiProgramme : public TXiProgramme_Base
{
    CV_CLASSE(TXiProgramme, TXiProgramme_Base)

    using TXiProgramme_Base::TXiProgramme_Base;
};
