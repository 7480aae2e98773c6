#pragma once

#include "model/scolarite/TableOB_RelationRessources.decl.h"

class TXiRelationRessources : public TXiRelationRessources_Base
{
    CV_CLASSE(TXiRelationRessources, TXiRelationRessources_Base)

    using TXiRelationRessources_Base::TXiRelationRessources_Base;
};
