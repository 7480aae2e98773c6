#include "transport/session/EtatModeExclusif.h"

void InitialiserUnites_transport_session()
{
    InitialiserUnite_EtatModeExclusif();
}
