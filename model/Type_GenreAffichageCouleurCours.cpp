#include "model/Type_GenreAffichageCouleurCours.h"

Integer IndiceCouleurDeGenreRessourceEx(TypeGenreRessourceEx AGenre)
{
    using G = TypeGenreRessourceEx;
    switch (AGenre) {
    case G::GroupeEx:
        return 1;
    case G::ClasseEx:
    case G::PartieEx:
    case G::PartitionEx:
        return 2;
    case G::SalleEx:
        return 3;
    case G::EleveEx:
        return 4;
    case G::MatiereEx:
        return 5;
    default:
        break;
    }
    return 0;
}

TypeGenreRessourceEx GenreRessourceExDeIndiceCouleur(Integer AIndice)
{
    using G = TypeGenreRessourceEx;
    static const G genres[] = {G::ProfesseurEx, G::GroupeEx, G::ClasseEx, G::SalleEx, G::EleveEx, G::MatiereEx};
    return AIndice >= 0 && AIndice < Integer(std::size(genres)) ? genres[AIndice] : G::ProfesseurEx;
}
