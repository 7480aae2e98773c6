#pragma once
// The business clients of the product (this timetable client, the
// school-life client) as sets and as arrays of one value per client.

#include "model/Declarations.h"

#include "core/xi/XiClientIP.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/Types.h"

using TypeGenresClientMetier = TEnsemble<TypeGenreClientMetier>;
// May the members of a group connect with each client.
using TypeConnexionAutoriseeGenreClientMetier = TTableauEnum<TypeGenreClientMetier, Boolean>;
// The functional rights of a group for each client: the 32-byte image of the
// right set, empty for a group never given rights.
using TypeDroitsGenreClientMetier = TTableauEnum<TypeGenreClientMetier, TBytes>;
