#pragma once
// Each child course and its parent.

#include "model/TableOB_Cours.h"
#include "model/TableOB_RelationParenteCours.decl.h"

class TXiRelationParenteCours : public TXiRelationParenteCours_Base
{
    CV_CLASSE(TXiRelationParenteCours, TXiRelationParenteCours_Base)

    using TXiRelationParenteCours_Base::TXiRelationParenteCours_Base;

    // 0 when the course has no parent.
    Cardinal CoursPere(Cardinal ACoursFils) const;
    // Ascending.
    TCardinalDynArray ListeCoursFils(Cardinal ACoursPere) const;
    // The union of the weeks of the placed children.
    TypeDomaine DomaineCoursFilsPlaces(Cardinal ACoursPere) const;
};
