#pragma once
// The grading periods of a resource (above all a cohort), with the
// resource's own dates, closing, publication dates, coefficient and rounding.

#include "model/notation/TableOB_RelationRessourcePeriodeNotation.decl.h"

class TXiRelationRessourcePeriodeNotation : public TXiRelationRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationRessourcePeriodeNotation, TXiRelationRessourcePeriodeNotation_Base)

    using TXiRelationRessourcePeriodeNotation_Base::TXiRelationRessourcePeriodeNotation_Base;
};
