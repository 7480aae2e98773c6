#pragma once
// The resources that each cancelled session concerned.

#include "model/TableOB_AnnulationCours.h"
#include "model/TableOB_RelationAnnulationCoursRessource.decl.h"

// The relation when the pair has exactly one; 0 when none or several.
inline Cardinal RelationUniqueDeAnnulationEtRessource(const TXiRelationAnnulationCoursRessource_Base* ATable,
                                                      Cardinal AAnnulation, Cardinal ARessource)
{
    const TCardinalDynArray relations = ATable->RelationsDeAnnulationEtRessource(AAnnulation, ARessource);
    return relations.size() == 1 ? relations.first() : 0;
}
