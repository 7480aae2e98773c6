#include "model/Type_GenreVisibilite.h"

bool GenresVisibiliteDeGenreListe(TypeGenreListe AGenreListe, TypeGenresVisibilite& AGenres)
{
    using L = TypeGenreListe;
    using V = TypeGenreVisibilite;
    AGenres = TypeGenresVisibilite();
    switch (AGenreListe) {
    case L::GL_Matiere:
        AGenres = {V::GV_Matiere};
        return true;
    case L::GL_Module:
        AGenres = {V::GV_Module};
        return true;
    case L::GL_Professeur:
    case L::GL_Classe:
    case L::GL_Groupe:
    case L::GL_Salle:
        AGenres = {V::GV_Ressource};
        return true;
    case L::GL_Eleve:
        AGenres = {V::GV_Eleve};
        return true;
    case L::GL_Cursus:
        AGenres = {V::GV_Cursus};
        return true;
    case L::GL_Entreprise:
        AGenres = {V::GV_Entreprise};
        return true;
    case L::GL_MaitreDeStage:
        AGenres = {V::GV_MaitreDeStage};
        return true;
    case L::GL_CalendrierNotation:
        AGenres = {V::GV_PeriodeNotation, V::GV_CalendrierNotation};
        return true;
    case L::GL_PanneauLumineux:
        AGenres = {V::GV_PanneauLumineux};
        return true;
    default:
        return false;
    }
}

bool GenresFamillesDeGenreVisibilite(TypeGenreVisibilite AGenreVisibilite, TypeGenresFamilles& AGenres)
{
    using V = TypeGenreVisibilite;
    using F = TypeGenreFamilles;
    AGenres = TypeGenresFamilles();
    switch (AGenreVisibilite) {
    case V::GV_Matiere:
        AGenres = {F::GF_Matieres};
        return true;
    case V::GV_Module:
        AGenres = {F::GF_Modules};
        return true;
    case V::GV_Cursus:
        AGenres = {F::GF_Cursus};
        return true;
    case V::GV_PanneauLumineux:
        AGenres = {F::GF_PanneauLumineux};
        return true;
    case V::GV_Ressource:
        AGenres = {F::GF_Professeurs, F::GF_Classes, F::GF_Salles};
        return true;
    case V::GV_Eleve:
        AGenres = {F::GF_Eleves};
        return true;
    case V::GV_Calendrier:
        AGenres = {F::GF_Calendriers};
        return true;
    case V::GV_Entreprise:
        AGenres = {F::GF_Entreprises};
        return true;
    case V::GV_MaitreDeStage:
        AGenres = {F::GF_MaitresDeStage};
        return true;
    case V::GV_CalendrierNotation:
        AGenres = {F::GF_CalendriersNotation};
        return true;
    case V::GV_TypologieCours:
        AGenres = {F::GF_TypologiesCours};
        return true;
    default:
        return false;
    }
}
