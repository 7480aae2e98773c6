#pragma once
// The historical grading services of a historical module, with their rank.

#include "model/notation/TableOB_RelationHistoriqueServiceNotationModuleNotation.decl.h"

class TXiRelationHistoriqueServiceNotationModuleNotation : public TXiRelationHistoriqueServiceNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueServiceNotationModuleNotation, TXiRelationHistoriqueServiceNotationModuleNotation_Base)

    using TXiRelationHistoriqueServiceNotationModuleNotation_Base::TXiRelationHistoriqueServiceNotationModuleNotation_Base;
};
