#pragma once
// The access level of a user group.

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

// Administration, modification, restricted modification, consultation.
CV_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)
using TypeGenresAutorisation = TEnsemble<TypeGenreAutorisation>;
