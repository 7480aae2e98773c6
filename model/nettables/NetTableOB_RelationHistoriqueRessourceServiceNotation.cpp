#include "model/nettables/NetTableOB_RelationHistoriqueRessourceServiceNotation.h"

#include "model/nettables/ReferencesHistoriqueNet.h"

namespace {

template <class TNet>
void LireRessource(TNetXi* ANetTable, Ref<IResultat>& AResultat, const TNet& ANet, TypeRelationHistoriqueRessourceServiceNotation& AArticle)
{
    AArticle.NumeroRessource = NumeroHistoriqueDepuisIdent(ANetTable->NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                           ANet.GenreRessourceHistorique, ANet.IdentRessource, ANetTable->Xi(), AResultat);
}

} // namespace

void TNetRelationHistoriqueRessourceServiceNotation::CompleterNetEnArticle(Ref<IResultat>& AResultat,
                                                                           const TypeNetRelationHistoriqueRessourceServiceNotation& ANet,
                                                                           TypeRelationHistoriqueRessourceServiceNotation& AArticle, bool)
{
    LireRessource(this, AResultat, ANet, AArticle);
}

void TNetRelationHistoriqueRessourceServiceNotation::CompleterArticleEnNet(Ref<IResultat>& AResultat,
                                                                           const TypeRelationHistoriqueRessourceServiceNotation& AArticle,
                                                                           TypeNetRelationHistoriqueRessourceServiceNotation& ANet, bool, Cardinal)
{
    ANet.IdentRessource = IdentHistoriqueDepuisNumero(NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                      AArticle.GenreRessourceHistorique, AArticle.NumeroRessource, Xi(), AResultat);
}

void TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3::CompleterNetEnArticle(
    Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3& ANet,
    TypeRelationHistoriqueRessourceServiceNotation& AArticle, bool)
{
    LireRessource(this, AResultat, ANet, AArticle);
    if (TDictionnaireConvertisseurs* convertisseurs = NetBase()->Convertisseurs())
        if (auto* c = dynamic_cast<TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3*>(
                convertisseurs->Get(QString::fromUtf16(TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3::Nom))))
            c->AjouterPoints(AArticle.Ident, ANet.ECTSSousServices);
}

void TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2::CompleterNetEnArticle(
    Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2& ANet,
    TypeRelationHistoriqueRessourceServiceNotation& AArticle, bool)
{
    LireRessource(this, AResultat, ANet, AArticle);
}
