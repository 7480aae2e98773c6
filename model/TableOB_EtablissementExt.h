#pragma once
// Outside establishments that students come from.

#include "model/TableOB_EtablissementExt.decl.h"

class TXiEtablissementExt : public TXiEtablissementExt_Base
{
    CV_CLASSE(TXiEtablissementExt, TXiEtablissementExt_Base)

    TXiEtablissementExt() = default;

    // Only an article that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
