#pragma once
// Mutual insurers of students and teachers.

#include "model/TableOB_Mutuelle.decl.h"

class TXiMutuelle : public TXiMutuelle_Base
{
    CV_CLASSE(TXiMutuelle, TXiMutuelle_Base)

    TXiMutuelle() = default;
};
