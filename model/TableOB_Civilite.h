#pragma once
// Civility titles of students and teachers.

#include "model/TableOB_Civilite.decl.h"

class TXiCivilite : public TXiCivilite_Base
{
    CV_CLASSE(TXiCivilite, TXiCivilite_Base)

    TXiCivilite() = default;

    // Only an article that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
