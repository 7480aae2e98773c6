#pragma once

#include "model/scolarite/TableOB_RetardEleve.decl.h"

class TXiRetardEleve : public TXiRetardEleve_Base
{
    CV_CLASSE(TXiRetardEleve, TXiRetardEleve_Base)

    using TXiRetardEleve_Base::TXiRetardEleve_Base;
};
