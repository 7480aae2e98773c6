#pragma once

#include "model/scolarite/TableOB_RessourceCursus.decl.h"

class TXiRessourceCursus : public TXiRessourceCursus_Base
{
    CV_CLASSE(TXiRessourceCursus, TXiRessourceCursus_Base)

    using TXiRessourceCursus_Base::TXiRessourceCursus_Base;
};
