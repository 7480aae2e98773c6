#pragma once
// Places (towns), each in a country.

#include "model/TableOB_Lieu.decl.h"
#include "model/TableOB_Pays.h"

class TXiLieu : public TXiLieu_Base
{
    CV_CLASSE(TXiLieu, TXiLieu_Base)

    using TXiLieu_Base::TXiLieu_Base;

    // Only an article that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
