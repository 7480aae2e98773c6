#include "admin/ComparaisonLogins.h"

Integer ComparerLoginsSansCasseNiAccents(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite)
{
    const bool gaucheVide = AGauche.FValeurChiffree.isEmpty();
    const bool droiteVide = ADroite.FValeurChiffree.isEmpty();
    if (gaucheVide || droiteVide)
        return Integer(droiteVide) - Integer(gaucheVide);
    return TypeLoginChiffre::ComparerPourIndex(AGauche, ADroite, cModeComparaisonSansCasseNiAccents);
}
