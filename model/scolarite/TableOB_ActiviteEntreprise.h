#pragma once

#include "model/scolarite/TableOB_ActiviteEntreprise.decl.h"

class TXiActiviteEntreprise : public TXiActiviteEntreprise_Base
{
    CV_CLASSE(TXiActiviteEntreprise, TXiActiviteEntreprise_Base)

    using TXiActiviteEntreprise_Base::TXiActiviteEntreprise_Base;
};
