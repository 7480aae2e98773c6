#include "model/Type_GenrePersonnel.h"

QString LibelleGenrePersonnel(TypeGenrePersonnel AGenre)
{
    switch (AGenre) {
    case TypeGenrePersonnel::GP_Appariteur:
        return RS_Type_GenrePersonnel::SAppariteur.Texte();
    case TypeGenrePersonnel::GP_CopieUtilisateur:
        return RS_Type_GenrePersonnel::SUtilisateur.Texte();
    }
    return QString();
}
