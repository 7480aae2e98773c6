#pragma once
// The grading periods assigned to a resource in the historical years, with
// its coefficient and rounding in each.

#include "model/notation/TableOB_RelationHistoriqueRessourcePeriodeNotation.decl.h"

class TXiRelationHistoriqueRessourcePeriodeNotation : public TXiRelationHistoriqueRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourcePeriodeNotation, TXiRelationHistoriqueRessourcePeriodeNotation_Base)

    using TXiRelationHistoriqueRessourcePeriodeNotation_Base::TXiRelationHistoriqueRessourcePeriodeNotation_Base;
};
