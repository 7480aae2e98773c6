#pragma once
// The partition each TD group or option belongs to.

#include "model/scolarite/TableOB_RelationRessourcePartition.decl.h"

class TXiRelationRessourcePartition : public TXiRelationRessourcePartition_Base
{
    CV_CLASSE(TXiRelationRessourcePartition, TXiRelationRessourcePartition_Base)

    using TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base;

    // 0 when the resource is in no partition.
    Cardinal PartitionDeRessource(Cardinal ARessource) const
    {
        const TypeRelationRessourcePartition* r = Contenu(RelationDeRessource(ARessource));
        return r ? r->NumeroPartition : 0;
    }
    // 0 when the resource is in no partition; EExceptionArticleInexistant
    // when its relation names an absent partition.
    Cardinal ClasseDeRessource(Cardinal ARessource) const;
    // The last (highest-numbered) resource of the partition with exactly
    // that name, code and kind; 0 when none.
    Cardinal ChercherRessourceDePartition(Cardinal APartition, const QString& ANom, const QString& ACode, TypeGenreRessource AGenre) const;
};
