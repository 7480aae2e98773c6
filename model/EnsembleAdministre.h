#pragma once
// The sorted set of administered persons, groups first, without repeats;
// copies share their storage until one of them changes. Delete of a position
// outside the set raises ERangeError.

#include "model/Type_Administre.h"

#include "core/containers/EnsembleValeurs.h"

struct TypeEnsembleAdministre : TEnsembleValeurs<TypeEnsembleAdministre, TypeAdministre, TOrdreNaturel<TypeAdministre>>
{
};
