#pragma once
// The ranges of places that each course wishes or accepts.

#include "model/TableOB_Cours.h"
#include "model/TableOB_DisponibiliteCours.decl.h"

class TXiDisponibiliteCours : public TXiDisponibiliteCours_Base
{
    CV_CLASSE(TXiDisponibiliteCours, TXiDisponibiliteCours_Base)

    using TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base;
};
