#pragma once

#include "model/scolarite/TableOB_ProgrammeContenu.decl.h"

class TXiProgrammeContenu : public TXiProgrammeContenu_Base
{
    CV_CLASSE(TXiProgrammeContenu, TXiProgrammeContenu_Base)

    using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;
};
