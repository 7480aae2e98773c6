#pragma once
// One signed value per week of the year (weeks 1 to 62), with the operations
// that fill, add, sum and test the weeks of a filter domain. Weeks of the
// filter outside 1 to 62 are ignored.

#include "core/calendar/Type_Domaine.h"

#include "compat/rtl/TypInfo.h"

#include <array>

struct TypeFixedArrayOfValeurParCycle
{
    static constexpr Integer CPremiereSemaine = 1;
    static constexpr Integer CDerniereSemaine = 62;

    std::array<Integer, 62> FValeurs{};

    void Vider() { FValeurs.fill(0); }
    void Copier(const TypeFixedArrayOfValeurParCycle& ATableau) { FValeurs = ATableau.FValeurs; }
    void Remplir(Integer AValeur, const TypeDomaine& ADomaineFiltre);
    void Ajouter(const TypeFixedArrayOfValeurParCycle& ATableau, const TypeDomaine& ADomaineFiltre);
    Integer Cumuler(const TypeDomaine& ADomaineFiltre) const;
    TypeDomaine DomaineValeursPositives(const TypeDomaine& ADomaineFiltre) const;

    // ERangeError outside weeks 1 to 62.
    Integer Valeur(Integer ASemaine) const;
    void SetValeur(Integer ASemaine, Integer AValeur);
};
CV_ENREGISTREMENT(TypeFixedArrayOfValeurParCycle, FValeurs)

inline Integer LireValeurParCycle(const TypeFixedArrayOfValeurParCycle& ATableau, Integer ASemaine)
{
    return ATableau.Valeur(ASemaine);
}
inline void ReglerValeurParCycle(TypeFixedArrayOfValeurParCycle& ATableau, Integer ASemaine, Integer AValeur)
{
    ATableau.SetValeur(ASemaine, AValeur);
}
