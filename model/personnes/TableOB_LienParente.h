#pragma once
// Kinds of parental link; one that a student-parent link uses cannot be
// deleted.

#include "model/personnes/TableOB_LienParente.decl.h"

class TXiLienParente : public TXiLienParente_Base
{
    CV_CLASSE(TXiLienParente, TXiLienParente_Base)

    TXiLienParente() = default;

    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
