#pragma once
// The resources that each cancelled session concerned.

#include "model/TableOB_AnnulationCours.h"
#include "model/TableOB_RelationAnnulationCoursRessource.decl.h"

class TXiRelationAnnulationCoursRessource : public TXiRelationAnnulationCoursRessource_Base
{
    CV_CLASSE(TXiRelationAnnulationCoursRessource, TXiRelationAnnulationCoursRessource_Base)

    using TXiRelationAnnulationCoursRessource_Base::TXiRelationAnnulationCoursRessource_Base;

    // The relation when the pair has exactly one; 0 when none or several.
    Cardinal RelationUniqueDeAnnulationEtRessource(Cardinal AAnnulation, Cardinal ARessource) const
    {
        const TCardinalDynArray relations = RelationsDeAnnulationEtRessource(AAnnulation, ARessource);
        return relations.size() == 1 ? relations.first() : 0;
    }
};
