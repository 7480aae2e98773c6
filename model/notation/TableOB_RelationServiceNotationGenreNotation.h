#pragma once
// The grading kinds of a grading service, with their coefficient and the
// service's default kind.

#include "model/notation/TableOB_RelationServiceNotationGenreNotation.decl.h"

class TXiRelationServiceNotationGenreNotation : public TXiRelationServiceNotationGenreNotation_Base
{
    CV_CLASSE(TXiRelationServiceNotationGenreNotation, TXiRelationServiceNotationGenreNotation_Base)

    using TXiRelationServiceNotationGenreNotation_Base::TXiRelationServiceNotationGenreNotation_Base;
};
