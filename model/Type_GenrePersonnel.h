#pragma once
// The two kinds of staff members.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"

#include <QString>

namespace RS_Type_GenrePersonnel {
CV_RESOURCESTRING(Type_GenrePersonnel, SAppariteur, "Appariteur")
CV_RESOURCESTRING(Type_GenrePersonnel, SUtilisateur, "Utilisateur")
} // namespace RS_Type_GenrePersonnel

// GP_Appariteur: a staff member of the establishment; GP_CopieUtilisateur:
// a staff member that copies a user of the users base.
CV_ENUM(TypeGenrePersonnel, GP_Appariteur, GP_CopieUtilisateur)

// The display label of the kind; empty for a value outside the enumeration.
QString LibelleGenrePersonnel(TypeGenrePersonnel AGenre);
