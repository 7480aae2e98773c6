#include "model/Type_GenreRessource.h"

TypeGenreRessourceEx GenreRessourceVersGenreRessourceEx(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return TypeGenreRessourceEx::ProfesseurEx;
    case TypeGenreRessource::Groupe:
        return TypeGenreRessourceEx::GroupeEx;
    case TypeGenreRessource::Classe:
        return TypeGenreRessourceEx::ClasseEx;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return TypeGenreRessourceEx::PartieEx;
    case TypeGenreRessource::Salle:
        return TypeGenreRessourceEx::SalleEx;
    }
    return TypeGenreRessourceEx::InvalideEx;
}

QString NomGenreRessourceTronque(TypeGenreRessource AGenre)
{
    return NomGenreRessource(AGenre).chopped(NomGenreRessource(AGenre).isEmpty() ? 0 : 1);
}
