#pragma once
// Professions of parents; one that a parent names cannot be deleted.

#include "model/personnes/TableOB_Profession.decl.h"

class TXiProfession : public TXiProfession_Base
{
    CV_CLASSE(TXiProfession, TXiProfession_Base)

    TXiProfession() = default;

    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
