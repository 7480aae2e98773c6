#pragma once
// After what a course block takes its colour, and the index (0 to 5) under
// which the user's choice is kept per kind of displayed resource.

#include "model/Type_GenreAffichageCouleurCours.decl.h"
#include "model/Type_RessourceEx.h"

Integer IndiceCouleurDeGenreRessourceEx(TypeGenreRessourceEx AGenre);
// An index above 5 (or below 0) gives ProfesseurEx.
TypeGenreRessourceEx GenreRessourceExDeIndiceCouleur(Integer AIndice);
