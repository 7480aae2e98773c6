#include "model/nettables/ReferencesHistoriqueNet.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/nettables/NetXiOB.h"

namespace {

Ref<IResultat> NonPriseEnCharge()
{
    return NouveauRef<IResultat, TErreur>(QString(RS_ReferencesHistoriqueNet::STableHistoriqueNonPriseEnCharge));
}

} // namespace

bool GenreHistoriqueAdmis(TypeReferenceHistorique AReference, TypeGenreTableHistorique AGenre)
{
    if (AReference == TypeReferenceHistorique::Eleve)
        return AGenre == TypeGenreTableHistorique::TH_Eleve || AGenre == TypeGenreTableHistorique::TH_EleveHistorique;
    return AGenre == TypeGenreTableHistorique::TH_Promo || AGenre == TypeGenreTableHistorique::TH_PromoHistorique;
}

Cardinal NumeroHistoriqueDepuisIdent(TBaseXi* ABaseXi, TypeReferenceHistorique AReference, TypeGenreTableHistorique AGenre,
                                     Cardinal AIdent, const TXiClientServeur_* ATableLue, Ref<IResultat>& AResultat)
{
    if (!GenreHistoriqueAdmis(AReference, AGenre)) {
        AjouterErreurConversionDeserialisation(ATableLue, NonPriseEnCharge(), AResultat);
        return 0;
    }
    return NumeroArticleDepuisIdent(TableDeGenre(ABaseXi, AGenre), AIdent, true, ATableLue, AResultat);
}

Cardinal IdentHistoriqueDepuisNumero(TBaseXi* ABaseXi, TypeReferenceHistorique AReference, TypeGenreTableHistorique AGenre,
                                     Cardinal ANumero, const TXiClientServeur_* ATableEcrite, Ref<IResultat>& AResultat)
{
    if (!GenreHistoriqueAdmis(AReference, AGenre)) {
        AjouterErreurConversionSerialisation(ATableEcrite, NonPriseEnCharge(), AResultat);
        return 0;
    }
    return IdentDepuisNumeroArticle(TableDeGenre(ABaseXi, AGenre), ANumero, true, ATableEcrite, AResultat);
}
