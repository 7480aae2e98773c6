#pragma once
// Container-component relations between resources: groupings, cohorts,
// parts and rooms.

#include "model/scolarite/TableOB_RelationRessources.decl.h"

class TXiRelationRessources : public TXiRelationRessources_Base
{
    CV_CLASSE(TXiRelationRessources, TXiRelationRessources_Base)

    using TXiRelationRessources_Base::TXiRelationRessources_Base;

    // The relation in which the first resource contains the second, the
    // kinds read from the resources; 0 when none.
    Cardinal RelationEntre(Cardinal ARessource1, Cardinal ARessource2) const;
};
