#pragma once

#include "model/scolarite/TableOB_AbsenceEleve.decl.h"

class TXiAbsenceEleve : public TXiAbsenceEleve_Base
{
    CV_CLASSE(TXiAbsenceEleve, TXiAbsenceEleve_Base)

    using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;
};
