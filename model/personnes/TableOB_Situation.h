#pragma once
// Family situations of parents; one that a parent names cannot be deleted.

#include "model/personnes/TableOB_Situation.decl.h"

class TXiSituation : public TXiSituation_Base
{
    CV_CLASSE(TXiSituation, TXiSituation_Base)

    TXiSituation() = default;

    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
