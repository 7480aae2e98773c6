#pragma once
// The resources of a grading service: its teachers and the student groupings
// it grades.

#include "model/notation/TableOB_RelationRessourceServiceNotation.decl.h"

class TXiRelationRessourceServiceNotation : public TXiRelationRessourceServiceNotation_Base
{
    CV_CLASSE(TXiRelationRessourceServiceNotation, TXiRelationRessourceServiceNotation_Base)

    using TXiRelationRessourceServiceNotation_Base::TXiRelationRessourceServiceNotation_Base;
};
