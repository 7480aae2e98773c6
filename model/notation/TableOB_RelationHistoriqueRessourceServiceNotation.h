#pragma once
// The historical grading services a resource was graded in.

#include "model/notation/TableOB_RelationHistoriqueRessourceServiceNotation.decl.h"

class TXiRelationHistoriqueRessourceServiceNotation : public TXiRelationHistoriqueRessourceServiceNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourceServiceNotation, TXiRelationHistoriqueRessourceServiceNotation_Base)

    using TXiRelationHistoriqueRessourceServiceNotation_Base::TXiRelationHistoriqueRessourceServiceNotation_Base;
};
