#include "model/nettables/NetTableOB_DocumentDeStage.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/scolarite/TableOB_OffreDeStage.h"
#include "model/scolarite/TableOB_Stage.h"

namespace {

Ref<IResultat> ErreurGenre()
{
    return NouveauRef<IResultat, TErreur>(RS_NetTableOB_DocumentDeStage::SGenreNonValide.Texte());
}

} // namespace

TXiClientServeur_* TNetDocumentDeStage::TableReference(TypeTableReference AGenre) const
{
    TBaseXi* base = NetBase()->BaseXi();
    if (!base)
        return nullptr;
    switch (AGenre) {
    case TypeTableReference::TR_OffreDeStage:
        return base->GetTable<TXiOffreDeStage>();
    case TypeTableReference::TR_Stage:
        return base->GetTable<TXiStage>();
    default:
        return nullptr;
    }
}

void TNetDocumentDeStage::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDocumentDeStage& ANet, TypeDocumentDeStage& AArticle,
                                                bool)
{
    const TypeTableReference genre = AArticle.GenreTableReference;
    if (genre == TypeTableReference::TR_OffreDeStage || genre == TypeTableReference::TR_Stage) {
        AArticle.NumeroReference = NumeroArticleDepuisIdent(TableReference(genre), ANet.IdentReference, true, Xi(), AResultat);
        return;
    }
    AArticle.NumeroReference = 0;
    AjouterErreurConversionDeserialisation(Xi(), ErreurGenre(), AResultat);
}

void TNetDocumentDeStage::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeDocumentDeStage& AArticle, TypeNetDocumentDeStage& ANet,
                                                bool, Cardinal)
{
    const TypeTableReference genre = ANet.GenreTableReference;
    if (genre == TypeTableReference::TR_OffreDeStage || genre == TypeTableReference::TR_Stage) {
        ANet.IdentReference = IdentDepuisNumeroArticle(TableReference(genre), AArticle.NumeroReference, true, Xi(), AResultat);
        return;
    }
    ANet.IdentReference = 0;
    AjouterErreurConversionSerialisation(Xi(), ErreurGenre(), AResultat);
}
