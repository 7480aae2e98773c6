#pragma once
// The sub-services of the historical grading services.

#include "model/notation/TableOB_RelationHistoriqueServicesNotation.decl.h"

class TXiRelationHistoriqueServicesNotation : public TXiRelationHistoriqueServicesNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueServicesNotation, TXiRelationHistoriqueServicesNotation_Base)

    using TXiRelationHistoriqueServicesNotation_Base::TXiRelationHistoriqueServicesNotation_Base;
};
