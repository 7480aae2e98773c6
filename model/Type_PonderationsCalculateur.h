#pragma once
// The weights of the placement calculator's criteria.

#include "model/Type_PonderationsCalculateur.decl.h"

#include "model/Declarations.h"

// One weight per criterion.
using TypePonderationsCalculateur = TTableauEnum<TypeGenrePonderationCalculateur, Integer>;
