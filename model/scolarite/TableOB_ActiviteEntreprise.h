#pragma once
// The activities of companies. An article that another table refers to cannot be
// deleted.

#include "model/scolarite/TableOB_ActiviteEntreprise.decl.h"

class TXiActiviteEntreprise : public TXiActiviteEntreprise_Base
{
    CV_CLASSE(TXiActiviteEntreprise, TXiActiviteEntreprise_Base)

    using TXiActiviteEntreprise_Base::TXiActiviteEntreprise_Base;

    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
    bool EstModifiable(Cardinal) override { return true; }
};
