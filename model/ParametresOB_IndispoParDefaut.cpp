#include "model/ParametresOB_IndispoParDefaut.h"

void TParametresIndispoParDefaut::InitialiserParDefaut()
{
    FIndispoParDefautProfesseur.clear();
    FVoeuParDefautProfesseur.clear();
    FIndispoParDefautClasse.clear();
    FVoeuParDefautClasse.clear();
}

TIntegerDynArray TParametresIndispoParDefaut::GetIndispoParDefaut(TypeGenreRessource AGenre) const
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return GetIndispoParDefautProfesseur();
    case TypeGenreRessource::Classe:
        return GetIndispoParDefautClasse();
    default:
        return {};
    }
}

TIntegerDynArray TParametresIndispoParDefaut::GetVoeuParDefaut(TypeGenreRessource AGenre) const
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return GetVoeuParDefautProfesseur();
    case TypeGenreRessource::Classe:
        return GetVoeuParDefautClasse();
    default:
        return {};
    }
}
