#pragma once
// The corrections of a student's general average in a resource and period
// of a historical year.

#include "model/notation/TableOB_RelationHistoriqueEleveRessourcePeriodeNotation.decl.h"

class TXiRelationHistoriqueEleveRessourcePeriodeNotation : public TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueEleveRessourcePeriodeNotation, TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base)

    using TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base::TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base;
};
