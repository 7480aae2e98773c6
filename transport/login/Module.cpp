// Start-up of the login units: every login order class is declared so that
// a peer's order of that class can be rebuilt, the remote login interfaces
// are registered, and so is the configuration a login service may answer.

#include "transport/login/CommandesLogin.h"
#include "transport/login/ServicesLogin.h"

void InitialiserUnites_transport_login()
{
    DeclarerCommandesLogin();
    EnregistrerServicesLogin();
    TObjetSerialisable::DeclarerMetaInfoClasse<TConfigurationGestionnaireLogin>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TConfigurationGestionnaireLoginCAS>();
}
