#pragma once

#include "model/scolarite/TableOB_ServiceProgramme.decl.h"

class TXiServiceProgramme : public TXiServiceProgramme_Base
{
    CV_CLASSE(TXiServiceProgramme, TXiServiceProgramme_Base)

    using TXiServiceProgramme_Base::TXiServiceProgramme_Base;
};
