#pragma once
// The benefits in kind a company may grant an intern.

#include "model/scolarite/TableOB_AvantageEnNature.decl.h"

class TXiAvantageEnNature : public TXiAvantageEnNature_Base
{
    CV_CLASSE(TXiAvantageEnNature, TXiAvantageEnNature_Base)

    using TXiAvantageEnNature_Base::TXiAvantageEnNature_Base;
};
