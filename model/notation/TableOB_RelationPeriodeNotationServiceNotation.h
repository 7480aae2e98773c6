#pragma once
// Which grading services are graded in which grading periods, with the
// settings of each service in each period.

#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.decl.h"

class TXiRelationPeriodeNotationServiceNotation : public TXiRelationPeriodeNotationServiceNotation_Base
{
    CV_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiRelationPeriodeNotationServiceNotation_Base)

    using TXiRelationPeriodeNotationServiceNotation_Base::TXiRelationPeriodeNotationServiceNotation_Base;
};
