#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePartition.h"

#include "model/nettables/ReferencesHistoriqueNet.h"

void TNetRelationHistoriqueRessourcePartition::CompleterNetEnArticle(Ref<IResultat>& AResultat,
                                                                     const TypeNetRelationHistoriqueRessourcePartition& ANet,
                                                                     TypeRelationHistoriqueRessourcePartition& AArticle, bool)
{
    AArticle.NumeroTDOption = NumeroHistoriqueDepuisIdent(NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                          ANet.GenreTDOptionHistorique, ANet.IdentTDOption, Xi(), AResultat);
}

void TNetRelationHistoriqueRessourcePartition::CompleterArticleEnNet(Ref<IResultat>& AResultat,
                                                                     const TypeRelationHistoriqueRessourcePartition& AArticle,
                                                                     TypeNetRelationHistoriqueRessourcePartition& ANet, bool, Cardinal)
{
    ANet.IdentTDOption = IdentHistoriqueDepuisNumero(NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                     AArticle.GenreTDOptionHistorique, AArticle.NumeroTDOption, Xi(), AResultat);
}
