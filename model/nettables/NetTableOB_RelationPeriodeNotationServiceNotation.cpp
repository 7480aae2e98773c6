#include "model/nettables/NetTableOB_RelationPeriodeNotationServiceNotation.h"

#include "model/nettables/ConversionsNotationNet.h"

void TNetRelationPeriodeNotationServiceNotation::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationServiceNotation& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle, bool)
{
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationServiceNotationAvant14_0_0_0& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle, bool)
{
    (void)ANet;
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationServiceNotationAvant13_0_1_0& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle, bool)
{
    LireArrondiAvant13_0_1_0(ANet.Arrondi, AArticle.Arrondi);
    LireArrondiAvant13_0_1_0(ANet.ArrondiMoyClasseGroupe, AArticle.ArrondiMoyClasseGroupe);
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationPeriodeNotationServiceNotationAvant13_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationServiceNotationAvant13_0_0& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle, bool)
{
    AArticle.CoefficientService = CoefficientDepuisV1(ANet.CoefficientService);
    AArticle.CoefficientNoteBasse = CoefficientDepuisV1(ANet.CoefficientNoteBasse);
    AArticle.CoefficientNoteHaute = CoefficientDepuisV1(ANet.CoefficientNoteHaute);
    LireArrondiAvant13_0_1_0(ANet.Arrondi, AArticle.Arrondi);
    LireArrondiAvant13_0_1_0(ANet.ArrondiMoyClasseGroupe, AArticle.ArrondiMoyClasseGroupe);
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}
