#pragma once
// The TD group or option of a historical partition, by its kind.

#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePartition.decl.h"

class TNetRelationHistoriqueRessourcePartition : public TNetRelationHistoriqueRessourcePartition_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourcePartition, TNetRelationHistoriqueRessourcePartition_Base)

public:
    using TNetRelationHistoriqueRessourcePartition_Base::TNetRelationHistoriqueRessourcePartition_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourcePartition& ANet,
                               TypeRelationHistoriqueRessourcePartition& AArticle, bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRelationHistoriqueRessourcePartition& AArticle,
                               TypeNetRelationHistoriqueRessourcePartition& ANet, bool AEcriture, Cardinal ANumeroArticle) override;
};
