#include "model/nettables/NetTableOB_Devoir.h"

void TNetDevoirAvant13_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetDevoirAvant13_0_0_0& ANet, TypeDevoir& AArticle, bool)
{
    AArticle.Coefficient = CoefficientDepuisV1(ANet.Coefficient);
    AArticle.Bareme = NoteV1EnNote(ANet.Bareme);
    AArticle.FacultatifNote = ANet.Facultatif && !ANet.Bonus;
    AArticle.FacultatifBonus = ANet.Facultatif && ANet.Bonus;
}
