#pragma once
// A postal address and the equality a guardian's address is judged by.

#include "model/Type_Adresse.decl.h"

// The four lines and the postcode equal ignoring case (user locale); the
// place, country and province equal.
bool AdressesEgales(const TypeAdresse& A, const TypeAdresse& B);
