#pragma once
// Provinces of addresses.

#include "model/TableOB_Province.decl.h"

class TXiProvince : public TXiProvince_Base
{
    CV_CLASSE(TXiProvince, TXiProvince_Base)

    TXiProvince() = default;

    // Only an article that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
