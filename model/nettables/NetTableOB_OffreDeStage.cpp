#include "model/nettables/NetTableOB_OffreDeStage.h"

#include "model/TableOB_CopieUtilisateur.h"
#include "model/nettables/ConversionsReferencesNet.h"
#include "model/scolarite/TableOB_MaitreDeStage.h"

namespace {

Ref<IResultat> ErreurAuteur()
{
    return NouveauRef<IResultat, TErreur>(
        Format(RS_NetTableOB_OffreDeStage::SArticleInexistantPourLeGenre.Texte(), {RS_NetTableOB_OffreDeStage::SAuteur.Texte()}));
}

} // namespace

TXiClientServeur_* TNetOffreDeStage::TableAuteur(TypeTableReference AGenre) const
{
    TBaseXi* base = NetBase()->BaseXi();
    if (!base)
        return nullptr;
    switch (AGenre) {
    case TypeTableReference::TR_MaitreDeStage:
        return base->GetTable<TXiMaitreDeStage>();
    case TypeTableReference::TR_Utilisateur:
        return base->GetTable<TXiCopieUtilisateur>();
    default:
        return nullptr;
    }
}

void TNetOffreDeStage::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetOffreDeStage& ANet, TypeOffreDeStage& AArticle, bool)
{
    if (AArticle.TableAuteur == TypeTableReference::TR_MaitreDeStage || AArticle.TableAuteur == TypeTableReference::TR_Utilisateur) {
        AArticle.NumeroAuteur = NumeroArticleDepuisIdent(TableAuteur(AArticle.TableAuteur), ANet.IdentAuteur, true, Xi(), AResultat);
        return;
    }
    AArticle.NumeroAuteur = 0;
    AjouterErreurConversionDeserialisation(Xi(), ErreurAuteur(), AResultat);
}

void TNetOffreDeStage::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeOffreDeStage& AArticle, TypeNetOffreDeStage& ANet, bool,
                                             Cardinal)
{
    if (ANet.TableAuteur == TypeTableReference::TR_MaitreDeStage || ANet.TableAuteur == TypeTableReference::TR_Utilisateur) {
        ANet.IdentAuteur = IdentDepuisNumeroArticle(TableAuteur(ANet.TableAuteur), AArticle.NumeroAuteur, true, Xi(), AResultat);
        return;
    }
    ANet.IdentAuteur = 0;
    AjouterErreurConversionSerialisation(Xi(), ErreurAuteur(), AResultat);
}
