#pragma once
// The pedagogical coordinator of each cohort.

#include "model/notation/TableOB_RelationCoordinateurPromotion.decl.h"

class TXiRelationCoordinateurPromotion : public TXiRelationCoordinateurPromotion_Base
{
    CV_CLASSE(TXiRelationCoordinateurPromotion, TXiRelationCoordinateurPromotion_Base)

    using TXiRelationCoordinateurPromotion_Base::TXiRelationCoordinateurPromotion_Base;
};
