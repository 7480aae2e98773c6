#pragma once

#include "model/scolarite/TableOB_InformationBase.decl.h"

class TXiInformationBase : public TXiInformationBase_Base
{
    CV_CLASSE(TXiInformationBase, TXiInformationBase_Base)

    using TXiInformationBase_Base::TXiInformationBase_Base;
};
