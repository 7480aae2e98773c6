#pragma once
// Compactability marks of a course and the text form of their set.

#include "model/Type_GenreCompactabilite.decl.h"

#include <QString>

// The codes of the members in ordinal order, joined by ", "; empty for the
// empty set.
QString EnsembleCompactabiliteVersTexte(const TypeEnsembleCompactabilite& AEnsemble);
