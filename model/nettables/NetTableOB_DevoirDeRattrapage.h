#pragma once
// Make-up assignments before 15.0.0.0 knew two kinds: 1, the average, and
// the best grade for any other value.

#include "model/nettables/NetTableOB_DevoirDeRattrapage.decl.h"

TypeGenreRattrapage GenreRattrapageDepuisAvant15(Byte AAncien);

class TNetDevoirDeRattrapageAvant15_0_0_0 : public TNetDevoirDeRattrapageAvant15_0_0_0_Base
{
    CV_CLASSE(TNetDevoirDeRattrapageAvant15_0_0_0, TNetDevoirDeRattrapageAvant15_0_0_0_Base)

public:
    using TNetDevoirDeRattrapageAvant15_0_0_0_Base::TNetDevoirDeRattrapageAvant15_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDevoirDeRattrapageAvant15_0_0_0& ANet,
                               TypeDevoirDeRattrapage& AArticle, bool AModification) override;
};
