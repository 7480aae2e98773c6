#include "model/nettables/NetTableOB_PartitionHistorique.h"

#include "model/nettables/ReferencesHistoriqueNet.h"

void TNetPartitionHistorique::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetPartitionHistorique& ANet,
                                                    TypePartitionHistorique& AArticle, bool)
{
    AArticle.NumeroPromotion = NumeroHistoriqueDepuisIdent(NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                           ANet.GenrePromotionHistorique, ANet.IdentPromotion, Xi(), AResultat);
}

void TNetPartitionHistorique::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypePartitionHistorique& AArticle,
                                                    TypeNetPartitionHistorique& ANet, bool, Cardinal)
{
    ANet.IdentPromotion = IdentHistoriqueDepuisNumero(NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                      AArticle.GenrePromotionHistorique, AArticle.NumeroPromotion, Xi(), AResultat);
}
