#pragma once
// What a student's report card of a resource and period keeps besides the
// grades: the jury decision, the general remark, further information and the
// correction of the general average.

#include "model/notation/TableOB_RelationEleveRessourcePeriodeNotation.decl.h"

class TXiRelationEleveRessourcePeriodeNotation : public TXiRelationEleveRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationEleveRessourcePeriodeNotation, TXiRelationEleveRessourcePeriodeNotation_Base)

    using TXiRelationEleveRessourcePeriodeNotation_Base::TXiRelationEleveRessourcePeriodeNotation_Base;
};
