#pragma once
// Hourly subsidies: two may share a name when their amounts differ.

#include "model/TableOB_SubventionHoraire.decl.h"

class TXiSubventionHoraire : public TXiSubventionHoraire_Base
{
    CV_CLASSE(TXiSubventionHoraire, TXiSubventionHoraire_Base)

    TXiSubventionHoraire() = default;
};
