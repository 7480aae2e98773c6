#pragma once

#include "model/scolarite/TableOB_Etablissement.decl.h"

class TXiEtablissement : public TXiEtablissement_Base
{
    CV_CLASSE(TXiEtablissement, TXiEtablissement_Base)

    using TXiEtablissement_Base::TXiEtablissement_Base;
};
