#include "transport/session/DonneesAnnexes.h"
#include "transport/session/EtatModeExclusif.h"
#include "transport/session/NotificationsReseau.h"
#include "transport/session/OrdresMessages.h"

void InitialiserUnites_transport_session()
{
    InitialiserUnite_EtatModeExclusif();
    InitialiserUnite_NotificationsReseau();
    InitialiserUnite_OrdresMessages();
    DeclarerClassesSerialisables();
}
