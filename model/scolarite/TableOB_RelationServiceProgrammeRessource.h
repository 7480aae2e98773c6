#pragma once

#include "model/scolarite/TableOB_RelationServiceProgrammeRessource.decl.h"

class TXiRelationServiceProgrammeRessource : public TXiRelationServiceProgrammeRessource_Base
{
    CV_CLASSE(TXiRelationServiceProgrammeRessource, TXiRelationServiceProgrammeRessource_Base)

    using TXiRelationServiceProgrammeRessource_Base::TXiRelationServiceProgrammeRessource_Base;
};
