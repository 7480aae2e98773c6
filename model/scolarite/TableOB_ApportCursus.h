#pragma once
// What a subject of a curriculum or module brings: minutes of teaching of
// one course typology.

#include "model/scolarite/TableOB_ApportCursus.decl.h"

class TXiApportCursus : public TXiApportCursus_Base
{
    CV_CLASSE(TXiApportCursus, TXiApportCursus_Base)

    using TXiApportCursus_Base::TXiApportCursus_Base;
};
