#include "model/nettables/NetTableOB_DevoirDeRattrapage.h"

TypeGenreRattrapage GenreRattrapageDepuisAvant15(Byte AAncien)
{
    return AAncien == 1 ? TypeGenreRattrapage::GR_Moyenne : TypeGenreRattrapage::GR_Meilleure;
}

void TNetDevoirDeRattrapageAvant15_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetDevoirDeRattrapageAvant15_0_0_0& ANet,
                                                                TypeDevoirDeRattrapage& AArticle, bool)
{
    AArticle.GenreRattrapage = GenreRattrapageDepuisAvant15(ANet.GenreRattrapage);
}
