#include "model/nettables/NetTableOB_ModeleCours.h"

void TNetModeleCoursAvant14_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetModeleCoursAvant14_0_0& ANet,
                                                       TypeModeleCours& AArticle, bool)
{
    AArticle.GenreProtectionAcces =
        ANet.AccesLimiteUtilProfil ? TypeGenreProtectionAcces::GPA_GroupeDuProprietaire : TypeGenreProtectionAcces::GPA_Personnalise;
}
