#include "model/nettables/NetTableOB_ModuleNotation.h"

void TNetModuleNotationAvant13::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetModuleNotationAvant13& ANet, TypeModuleNotation& AArticle,
                                                      bool)
{
    AArticle.Coefficient = CoefficientDepuisV1(ANet.Coefficient);
    AArticle.NombrePointsECTS = ANet.NombrePointsECTS;
    AArticle.MoyenneSeuilECTS = NoteV1EnNote(ANet.MoyenneSeuilECTS);
}
