#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePeriodeNotation.h"

#include "model/nettables/ReferencesHistoriqueNet.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"

namespace {

// The resource by its kind, then the period's calendar.
template <class TNet>
void LireRessourceEtCalendrier(TNetXi* ANetTable, Ref<IResultat>& AResultat, const TNet& ANet,
                               TypeRelationHistoriqueRessourcePeriodeNotation& AArticle)
{
    TBaseXi* xi = ANetTable->NetBase()->BaseXi();
    AArticle.NumeroRessource = NumeroHistoriqueDepuisIdent(xi, TypeReferenceHistorique::Ressource, ANet.GenreRessourceHistorique,
                                                           ANet.IdentRessource, ANetTable->Xi(), AResultat);
    AArticle.NumeroCalendrierNotationHistorique = 0;
    auto* periodes = xi ? xi->GetTable<TXiPeriodeNotationHistorique_Base>() : nullptr;
    if (periodes && AArticle.NumeroPeriodeNotationHistorique != 0)
        if (const TypePeriodeNotationHistorique* periode = periodes->Contenu(AArticle.NumeroPeriodeNotationHistorique))
            AArticle.NumeroCalendrierNotationHistorique = periode->NumeroCalendrierNotationHistorique;
}


} // namespace


void TNetRelationHistoriqueRessourcePeriodeNotation::CompleterNetEnArticle(Ref<IResultat>& AResultat,
                                                                           const TypeNetRelationHistoriqueRessourcePeriodeNotation& ANet,
                                                                           TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool)
{
    LireRessourceEtCalendrier(this, AResultat, ANet, AArticle);
}

void TNetRelationHistoriqueRessourcePeriodeNotation::CompleterArticleEnNet(Ref<IResultat>& AResultat,
                                                                           const TypeRelationHistoriqueRessourcePeriodeNotation& AArticle,
                                                                           TypeNetRelationHistoriqueRessourcePeriodeNotation& ANet, bool, Cardinal)
{
    ANet.IdentRessource = IdentHistoriqueDepuisNumero(NetBase()->BaseXi(), TypeReferenceHistorique::Ressource,
                                                      AArticle.GenreRessourceHistorique, AArticle.NumeroRessource, Xi(), AResultat);
    ANet.IdentCalendrierNotationHistorique = 0;
}

void TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0::CompleterNetEnArticle(
    Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0& ANet,
    TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool)
{
    LireRessourceEtCalendrier(this, AResultat, ANet, AArticle);
    LireArrondiAvant13_0_1_0(ANet.Arrondi, AArticle.Arrondi);
}

void TNetRelationHistoriqueRessourcePeriodeNotationAvant13::CompleterNetEnArticle(
    Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourcePeriodeNotationAvant13& ANet,
    TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool)
{
    LireRessourceEtCalendrier(this, AResultat, ANet, AArticle);
    AArticle.Coefficient = CoefficientDepuisV1(ANet.Coefficient);
    LireArrondiAvant13_0_1_0(ANet.Arrondi, AArticle.Arrondi);
}
