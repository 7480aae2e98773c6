#pragma once
// The averages stored for the historical years.

#include "model/notation/TableOB_MoyenneHistorique.decl.h"

class TXiMoyenneHistorique : public TXiMoyenneHistorique_Base
{
    CV_CLASSE(TXiMoyenneHistorique, TXiMoyenneHistorique_Base)

    using TXiMoyenneHistorique_Base::TXiMoyenneHistorique_Base;
};
