#pragma once
// The kinds of element whose visibility the user filters, from the kinds of
// main list and to the kinds of family.

#include "model/Type_GenreFamilles.h"
#include "model/Type_GenreListe.decl.h"
#include "model/Type_GenreVisibilite.decl.h"

// The kinds of visibility of a main list's elements; false (AGenres
// emptied) for a list that has none.
bool GenresVisibiliteDeGenreListe(TypeGenreListe AGenreListe, TypeGenresVisibilite& AGenres);
// The kinds of family of a visibility kind's elements; false (AGenres
// emptied) for models of courses, families and grading periods.
bool GenresFamillesDeGenreVisibilite(TypeGenreVisibilite AGenreVisibilite, TypeGenresFamilles& AGenres);
