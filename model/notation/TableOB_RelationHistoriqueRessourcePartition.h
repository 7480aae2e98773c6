#pragma once
// The historical partition that each TD group or option belongs to.

#include "model/TableOB_Ressource.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_PartitionHistorique.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePartition.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiRelationHistoriqueRessourcePartition : public TXiRelationHistoriqueRessourcePartition_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourcePartition, TXiRelationHistoriqueRessourcePartition_Base)

    using TXiRelationHistoriqueRessourcePartition_Base::TXiRelationHistoriqueRessourcePartition_Base;

    // The groups and options of the partition of that kind, in the order of
    // the partition's relations.
    TCardinalDynArray TDOptionsDeLaPartition(Cardinal APartition, TypeGenreTableHistorique AGenre) const
    {
        TCardinalDynArray resultat;
        for (Cardinal n : ListeParPartition(APartition))
            if (const auto* r = Contenu(n); r && r->GenreTDOptionHistorique == AGenre)
                resultat.append(r->NumeroTDOption);
        return resultat;
    }
};
