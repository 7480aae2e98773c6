#pragma once
// The curricula: named and coded programmes of study.

#include "model/scolarite/TableOB_Cursus.decl.h"

class TXiCursus : public TXiCursus_Base
{
    CV_CLASSE(TXiCursus, TXiCursus_Base)

    using TXiCursus_Base::TXiCursus_Base;
};
