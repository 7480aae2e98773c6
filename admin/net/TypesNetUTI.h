#pragma once
// The types the user base's net records carry beside those of its in-memory
// records.

#include "admin/TableUTI_O365.h"
#include "admin/Type_GenreClientMetier.h"
#include "admin/Types_BaseUtilisateurs.decl.h"

#include "model/Type_Telephone.h"

#include "compat/crypto/LoginChiffre.h"
#include "compat/crypto/MotDePasseChiffre.h"
#include "compat/rtl/Types.h"
