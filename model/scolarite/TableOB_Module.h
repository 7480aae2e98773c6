#pragma once
// The modules: named and coded blocks of subjects that curricula include.

#include "model/scolarite/TableOB_Module.decl.h"

class TXiModule : public TXiModule_Base
{
    CV_CLASSE(TXiModule, TXiModule_Base)

    using TXiModule_Base::TXiModule_Base;
};
