#pragma once
// The make-up courses of each cancelled session.

#include "model/TableOB_AnnulationCours.h"
#include "model/TableOB_RelationAnnulationCoursSeanceRattrapage.decl.h"

class TXiRelationAnnulationCoursSeanceRattrapage : public TXiRelationAnnulationCoursSeanceRattrapage_Base
{
    CV_CLASSE(TXiRelationAnnulationCoursSeanceRattrapage, TXiRelationAnnulationCoursSeanceRattrapage_Base)

    using TXiRelationAnnulationCoursSeanceRattrapage_Base::TXiRelationAnnulationCoursSeanceRattrapage_Base;
};
