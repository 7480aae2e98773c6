#include "model/nettables/NetTableOB_RelationRessourcePeriodeNotation.h"

#include "model/nettables/ConversionsNotationNet.h"

void TNetRelationRessourcePeriodeNotation::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationRessourcePeriodeNotation& ANet, TypeRelationRessourcePeriodeNotation& AArticle, bool)
{
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationRessourcePeriodeNotationAvant14_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationRessourcePeriodeNotationAvant14_0_0& ANet, TypeRelationRessourcePeriodeNotation& AArticle, bool)
{
    (void)ANet;
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationRessourcePeriodeNotationAvant13_0_1_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationRessourcePeriodeNotationAvant13_0_1_0& ANet, TypeRelationRessourcePeriodeNotation& AArticle, bool)
{
    LireArrondiAvant13_0_1_0(ANet.Arrondi, AArticle.Arrondi);
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationRessourcePeriodeNotationAvant13_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationRessourcePeriodeNotationAvant13_0_0_0& ANet, TypeRelationRessourcePeriodeNotation& AArticle, bool)
{
    AArticle.Coefficient = CoefficientDepuisV1(ANet.Coefficient);
    LireArrondiAvant13_0_1_0(ANet.Arrondi, AArticle.Arrondi);
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}
