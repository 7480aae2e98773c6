#pragma once
// Which assessments count for which resource in which grading period.

#include "model/notation/TableOB_RelationDevoirRessourcePeriodeNotation.decl.h"

class TXiRelationDevoirRessourcePeriodeNotation : public TXiRelationDevoirRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationDevoirRessourcePeriodeNotation, TXiRelationDevoirRessourcePeriodeNotation_Base)

    using TXiRelationDevoirRessourcePeriodeNotation_Base::TXiRelationDevoirRessourcePeriodeNotation_Base;
};
