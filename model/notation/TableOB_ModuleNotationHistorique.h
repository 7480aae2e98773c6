#pragma once
// The grading modules of the historical years, of a current or a frozen
// resource.

#include "model/notation/TableOB_ModuleNotationHistorique.decl.h"

class TXiModuleNotationHistorique : public TXiModuleNotationHistorique_Base
{
    CV_CLASSE(TXiModuleNotationHistorique, TXiModuleNotationHistorique_Base)

    using TXiModuleNotationHistorique_Base::TXiModuleNotationHistorique_Base;
};
