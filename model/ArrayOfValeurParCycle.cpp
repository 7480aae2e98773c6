#include "model/ArrayOfValeurParCycle.h"

#include "core/containers/ConteneursValeurs.h"

void TypeFixedArrayOfValeurParCycle::Remplir(Integer AValeur, const TypeDomaine& ADomaineFiltre)
{
    Vider();
    for (Integer s = CPremiereSemaine; s <= CDerniereSemaine; ++s)
        if (ADomaineFiltre.Contient(s))
            FValeurs[std::size_t(s - 1)] = AValeur;
}

void TypeFixedArrayOfValeurParCycle::Ajouter(const TypeFixedArrayOfValeurParCycle& ATableau, const TypeDomaine& ADomaineFiltre)
{
    for (Integer s = CPremiereSemaine; s <= CDerniereSemaine; ++s)
        if (ADomaineFiltre.Contient(s))
            FValeurs[std::size_t(s - 1)] += ATableau.FValeurs[std::size_t(s - 1)];
}

Integer TypeFixedArrayOfValeurParCycle::Cumuler(const TypeDomaine& ADomaineFiltre) const
{
    Integer total = 0;
    for (Integer s = CPremiereSemaine; s <= CDerniereSemaine; ++s)
        if (ADomaineFiltre.Contient(s))
            total += FValeurs[std::size_t(s - 1)];
    return total;
}

TypeDomaine TypeFixedArrayOfValeurParCycle::DomaineValeursPositives(const TypeDomaine& ADomaineFiltre) const
{
    TypeDomaine resultat;
    for (Integer s = CPremiereSemaine; s <= CDerniereSemaine; ++s)
        if (ADomaineFiltre.Contient(s) && FValeurs[std::size_t(s - 1)] > 0)
            resultat.AjouterCycle(s);
    return resultat;
}

Integer TypeFixedArrayOfValeurParCycle::Valeur(Integer ASemaine) const
{
    cv_conteneurs::VerifierPosition(ASemaine - 1, 62);
    return FValeurs[std::size_t(ASemaine - 1)];
}

void TypeFixedArrayOfValeurParCycle::SetValeur(Integer ASemaine, Integer AValeur)
{
    cv_conteneurs::VerifierPosition(ASemaine - 1, 62);
    FValeurs[std::size_t(ASemaine - 1)] = AValeur;
}
