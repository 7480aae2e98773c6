#pragma once
// The labels elective subjects of curricula are grouped under.

#include "model/scolarite/TableOB_LibelleMatiereCursus.decl.h"

class TXiLibelleMatiereCursus : public TXiLibelleMatiereCursus_Base
{
    CV_CLASSE(TXiLibelleMatiereCursus, TXiLibelleMatiereCursus_Base)

    using TXiLibelleMatiereCursus_Base::TXiLibelleMatiereCursus_Base;
};
