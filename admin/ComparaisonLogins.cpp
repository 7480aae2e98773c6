#include "admin/ComparaisonLogins.h"

#include <algorithm>
#include <cstring>

namespace {

bool Lisible(const TBytes& AValeur)
{
    QString clair;
    return !AValeur.isEmpty() && TryDechiffrerValeurTexte(AValeur, clair);
}

Integer ComparerOctets(const TBytes& AGauche, const TBytes& ADroite)
{
    const int c = std::memcmp(AGauche.constData(), ADroite.constData(),
                              std::size_t(std::min(AGauche.size(), ADroite.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return AGauche.size() < ADroite.size() ? -1 : (AGauche.size() > ADroite.size() ? 1 : 0);
}

} // namespace

Integer ComparerLoginsSansCasseNiAccents(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite)
{
    if (AGauche.FValeurChiffree == ADroite.FValeurChiffree)
        return 0;
    const bool gauche = Lisible(AGauche.FValeurChiffree);
    const bool droite = Lisible(ADroite.FValeurChiffree);
    if (!gauche || !droite)
        return gauche == droite ? ComparerOctets(AGauche.FValeurChiffree, ADroite.FValeurChiffree) : (gauche ? 1 : -1);
    return TypeLoginChiffre::ComparerPourIndex(AGauche, ADroite, cModeComparaisonSansCasseNiAccents);
}
