#include "model/nettables/NetTableOB_RelationServiceNotationGenreNotation.h"

#include "model/nettables/ConversionsNotationNet.h"

void TNetRelationServiceNotationGenreNotationAvant13_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationServiceNotationGenreNotationAvant13_0_0_0& ANet, TypeRelationServiceNotationGenreNotation& AArticle, bool)
{
    AArticle.Coefficient = CoefficientDepuisV1(ANet.Coefficient);
}
