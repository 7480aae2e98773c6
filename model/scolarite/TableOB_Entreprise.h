#pragma once
// The companies that take interns, with their manager.

#include "model/scolarite/TableOB_Entreprise.decl.h"

class TXiEntreprise : public TXiEntreprise_Base
{
    CV_CLASSE(TXiEntreprise, TXiEntreprise_Base)

    using TXiEntreprise_Base::TXiEntreprise_Base;
};
