#pragma once
// Admission modes of students.

#include "model/TableOB_ModaliteAdmission.decl.h"

class TXiModaliteAdmission : public TXiModaliteAdmission_Base
{
    CV_CLASSE(TXiModaliteAdmission, TXiModaliteAdmission_Base)

    TXiModaliteAdmission() = default;

    // Only an article that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
