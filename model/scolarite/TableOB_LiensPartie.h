#pragma once

#include "model/scolarite/TableOB_LiensPartie.decl.h"

class TXiLiensPartie : public TXiLiensPartie_Base
{
    CV_CLASSE(TXiLiensPartie, TXiLiensPartie_Base)

    using TXiLiensPartie_Base::TXiLiensPartie_Base;
};
