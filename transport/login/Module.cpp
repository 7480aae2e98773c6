// Start-up of the login orders: every order class is declared so that a
// peer's order of that class can be rebuilt.

#include "transport/login/CommandesLogin.h"

void InitialiserUnites_transport_login() { TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerEnvoisChiffres>(); }
