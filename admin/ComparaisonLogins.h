#pragma once
// The order of the users' login index: the clear logins compared ignoring
// case and accents. A login never assigned (no bytes) sorts first and equals
// only another such one, so that a record received without a login neither
// raises inside the index nor takes the place of a real one.

#include "compat/crypto/LoginChiffre.h"

Integer ComparerLoginsSansCasseNiAccents(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite);
