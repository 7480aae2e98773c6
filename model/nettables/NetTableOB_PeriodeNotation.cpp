#include "model/nettables/NetTableOB_PeriodeNotation.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/notation/TableOB_CalendrierNotation.h"

void TNetPeriodeNotation::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetPeriodeNotation& ANet, TypePeriodeNotation& AArticle, bool)
{
    TBaseXi* xi = NetBase()->BaseXi();
    if (AArticle.NumeroCalendrierNotation != 0) {
        auto* calendriers = xi ? xi->GetTable<TXiCalendrierNotation>() : nullptr;
        const TypeCalendrierNotation* calendrier = calendriers ? calendriers->Contenu(AArticle.NumeroCalendrierNotation) : nullptr;
        AArticle.Proprietaire = calendrier ? calendrier->Proprietaire : 0;
        return;
    }
    AArticle.Proprietaire =
        NumeroArticleDepuisIdent(xi ? xi->GetTable<TXiCopieUtilisateur>() : nullptr, ANet.IdentProprietaire, false, Xi(), AResultat);
}

void TNetPeriodeNotation::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& ANet,
                                                bool, Cardinal)
{
    TBaseXi* xi = NetBase()->BaseXi();
    ANet.IdentProprietaire =
        IdentDepuisNumeroArticle(xi ? xi->GetTable<TXiCopieUtilisateur>() : nullptr, AArticle.Proprietaire, false, Xi(), AResultat);
}
