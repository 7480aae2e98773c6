#pragma once
// Links between two parts that the timetable treats together. A link is
// not oriented: lookups search both orders.

#include "model/scolarite/TableOB_LiensPartie.decl.h"

#include <algorithm>

class TXiLiensPartie : public TXiLiensPartie_Base
{
    CV_CLASSE(TXiLiensPartie, TXiLiensPartie_Base)

    using TXiLiensPartie_Base::TXiLiensPartie_Base;

    Cardinal LienEntre(Cardinal A, Cardinal B) const
    {
        const Cardinal lien = LienDe(A, B);
        return lien != 0 ? lien : LienDe(B, A);
    }
    bool SontLiees(Cardinal A, Cardinal B) const { return LienEntre(A, B) != 0; }
    // Ascending without repeats: the other part of each link of the part.
    TCardinalDynArray PartiesLiees(Cardinal APartie) const
    {
        TCardinalDynArray parties;
        for (const Cardinal n : LiensDeRessource1(APartie))
            parties.append(Contenu(n)->NumeroRessource2);
        for (const Cardinal n : LiensDeRessource2(APartie))
            parties.append(Contenu(n)->NumeroRessource1);
        return Trier(parties);
    }
    // Ascending without repeats: the links of the part, in either place.
    TCardinalDynArray LiensDePartie(Cardinal APartie) const
    {
        TCardinalDynArray liens = LiensDeRessource1(APartie);
        for (const Cardinal n : LiensDeRessource2(APartie))
            if (Contenu(n)->NumeroRessource1 != Contenu(n)->NumeroRessource2)
                liens.append(n);
        return Trier(liens);
    }

private:
    static TCardinalDynArray Trier(TCardinalDynArray ANumeros)
    {
        std::sort(ANumeros.begin(), ANumeros.end());
        ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
        return ANumeros;
    }
};
