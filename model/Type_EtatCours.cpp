#include "model/Type_EtatCours.h"

namespace {

struct TInfosEtat
{
    Integer Priorite;
    Integer NumeroAffichage;
};

// In ordinal order.
constexpr TInfosEtat CInfosEtats[] = {{5, 3}, {1, 5}, {2, 4}, {3, 1}, {4, 2}};

const TInfosEtat* Infos(TypeEtatCours AEtat)
{
    const auto i = std::size_t(AEtat);
    return i < std::size(CInfosEtats) ? &CInfosEtats[i] : nullptr;
}

} // namespace

Integer PrioriteEtatCours(TypeEtatCours AEtat)
{
    const TInfosEtat* infos = Infos(AEtat);
    return infos ? infos->Priorite : 0;
}

TypeEtatCours EtatCoursPrioritaire(TypeEtatCours AEtat1, TypeEtatCours AEtat2)
{
    return PrioriteEtatCours(AEtat1) > PrioriteEtatCours(AEtat2) ? AEtat1 : AEtat2;
}

Integer NumeroAffichageEtatCours(TypeEtatCours AEtat)
{
    const TInfosEtat* infos = Infos(AEtat);
    return infos ? infos->NumeroAffichage : 0;
}

TypeEtatCours EtatCoursDeNumeroAffichage(Integer ANumero)
{
    for (std::size_t i = 0; i < std::size(CInfosEtats); ++i)
        if (CInfosEtats[i].NumeroAffichage == ANumero)
            return TypeEtatCours(i);
    return TypeEtatCours::APoser;
}
