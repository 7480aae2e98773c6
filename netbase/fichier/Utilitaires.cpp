#include "netbase/fichier/Utilitaires.h"

bool TypeOffsetsDArticle::ChercherIdentProche(Cardinal AIdent, Integer& AIndice) const
{
    const Integer n = Integer(Offsets.size());
    if (n == 0) {
        AIndice = 0;
        return false;
    }
    AIndice = qBound(0, AIndice, n - 1);
    if (Offsets.at(AIndice).Ident >= AIdent) {
        while (Offsets.at(AIndice).Ident != AIdent) {
            if (AIndice == 0 || Offsets.at(AIndice - 1).Ident < AIdent)
                return false;
            --AIndice;
        }
        return true;
    }
    for (;;) {
        ++AIndice;
        if (AIndice >= n)
            return false;
        if (Offsets.at(AIndice).Ident == AIdent)
            return true;
        if (Offsets.at(AIndice).Ident > AIdent)
            return false;
    }
}
