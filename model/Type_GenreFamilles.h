#pragma once
// The kinds of article that families classify, their texts and conversions.

#include "model/Type_GenreFamilles.decl.h"
#include "model/Type_RessourceEx.h"

#include <QList>

using TypeArrayOfGenreFamilles = QList<TypeGenreFamilles>;

// The first kind whose label equals the text exactly; GF_Matieres when none.
TypeGenreFamilles GenreFamilleDepuisLibelle(const QString& ALibelle);
// The value's own name; empty outside the enumeration.
QString GenreFamilleVersTexte(TypeGenreFamilles AGenre);
// The kind of that own name; GF_Matieres when none.
TypeGenreFamilles GenreFamilleDepuisTexte(const QString& ATexte);
QString GenresFamillesVersTexte(const TypeGenresFamilles& AGenres);
bool GenresFamillesSeCroisent(const TypeGenresFamilles& A, const TypeGenresFamilles& B);
// The kinds offered for a new family, in the order of their labels.
TypeArrayOfGenreFamilles ListeGenresFamilles(bool AAvecPeriodesNotation, bool AAvecPanneauxLumineux, bool AAvecStages,
                                             bool AAvecCursus, bool AAvecEleves);
TypeGenreFamilles GenreFamilleExVersGenreFamille(TypeGenreFamilleEx AGenre);
