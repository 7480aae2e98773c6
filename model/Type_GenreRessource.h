#pragma once
// The kind of an article of the resources table. The name texts are
// identifiers (lookup keys); the plural labels are translatable.

#include "model/Type_GenreRessource.decl.h"
#include "model/Type_RessourceEx.h"

// TD and Option are both parts of a cohort; an ordinal of 6 or more is
// InvalideEx.
TypeGenreRessourceEx GenreRessourceVersGenreRessourceEx(TypeGenreRessource AGenre);
// The name less its last character ("T" for TD); the teaching-service
// lessons build their lookup keys with it. Empty outside the enumeration.
QString NomGenreRessourceTronque(TypeGenreRessource AGenre);
