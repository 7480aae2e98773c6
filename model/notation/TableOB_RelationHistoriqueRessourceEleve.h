#pragma once
// The memberships of a historical year: which student belonged to which
// cohort, group or option, recorded under which cohort.

#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.decl.h"

class TXiRelationHistoriqueRessourceEleve : public TXiRelationHistoriqueRessourceEleve_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourceEleve, TXiRelationHistoriqueRessourceEleve_Base)

    using TXiRelationHistoriqueRessourceEleve_Base::TXiRelationHistoriqueRessourceEleve_Base;
};
