#pragma once
// One set of article numbers per kind of element that families classify.

#include "model/Declarations.h"
#include "model/Type_GenreFamilles.h"

#include "core/containers/Ensembles.h"

using TypeTableauEnsembleParGenreFamilles = TTableauEnum<TypeGenreFamilles, TypeEnsembleCardinal>;
