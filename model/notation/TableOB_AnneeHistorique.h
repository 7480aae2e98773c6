#pragma once
// The historical school years, each known by its first and last days.

#include "model/notation/TableOB_AnneeHistorique.decl.h"

class TXiAnneeHistorique : public TXiAnneeHistorique_Base
{
    CV_CLASSE(TXiAnneeHistorique, TXiAnneeHistorique_Base)

    using TXiAnneeHistorique_Base::TXiAnneeHistorique_Base;
};
