#pragma once

#include "model/scolarite/TableOB_DispenseEleve.decl.h"

class TXiDispenseEleve : public TXiDispenseEleve_Base
{
    CV_CLASSE(TXiDispenseEleve, TXiDispenseEleve_Base)

    using TXiDispenseEleve_Base::TXiDispenseEleve_Base;
};
