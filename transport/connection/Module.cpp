#include "transport/connection/IntermediaireReseau.h"
#include "transport/connection/MachineEtats.h"

void InitialiserUnites_transport_connection()
{
    InitialiserUnite_IntermediaireReseau();
    EnregistrerInterfaceDistante<IAbonneChangementEtatMachineAEtatsSimpleClients>();
}
