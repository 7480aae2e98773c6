#pragma once
// The order of the users' login index: the clear logins compared ignoring
// case and accents. A login never assigned (no bytes) or one whose bytes do
// not decipher (received damaged) sorts before every readable one, by its
// bytes, and equals only the same bytes: the index never raises on a record
// the server sends, and such a login never takes the place of a real one.

#include "compat/crypto/LoginChiffre.h"

Integer ComparerLoginsSansCasseNiAccents(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite);
