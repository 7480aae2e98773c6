#pragma once
// The functions people hold in a company. An article that another table refers to cannot be
// deleted.

#include "model/scolarite/TableOB_FonctionDansEntreprise.decl.h"

class TXiFonctionDansEntreprise : public TXiFonctionDansEntreprise_Base
{
    CV_CLASSE(TXiFonctionDansEntreprise, TXiFonctionDansEntreprise_Base)

    using TXiFonctionDansEntreprise_Base::TXiFonctionDansEntreprise_Base;

    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
    bool EstModifiable(Cardinal) override { return true; }
};
