#pragma once
// How the cohorts of the historical years were split into TD groups and
// options.

#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_PartitionHistorique.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiPartitionHistorique : public TXiPartitionHistorique_Base
{
    CV_CLASSE(TXiPartitionHistorique, TXiPartitionHistorique_Base)

    using TXiPartitionHistorique_Base::TXiPartitionHistorique_Base;

    // In every year, by article number.
    TCardinalDynArray ListeParPromotion(Cardinal APromotion, TypeGenreTableHistorique AGenre) const
    {
        return ListeParGenreEtPromotion(AGenre, APromotion);
    }
};
