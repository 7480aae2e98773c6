#pragma once
// The cohort of a historical partition, by its kind.

#include "model/nettables/NetTableOB_PartitionHistorique.decl.h"

class TNetPartitionHistorique : public TNetPartitionHistorique_Base
{
    CV_CLASSE(TNetPartitionHistorique, TNetPartitionHistorique_Base)

public:
    using TNetPartitionHistorique_Base::TNetPartitionHistorique_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetPartitionHistorique& ANet, TypePartitionHistorique& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypePartitionHistorique& AArticle, TypeNetPartitionHistorique& ANet,
                               bool AEcriture, Cardinal ANumeroArticle) override;
};
