#pragma once
// Countries, with their nationality. Two countries may share a code: there is no
// lookup by code.

#include "model/TableOB_Pays.decl.h"

class TXiPays : public TXiPays_Base
{
    CV_CLASSE(TXiPays, TXiPays_Base)

    TXiPays() = default;

    // Only an article that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
