// Start-up of the user base on the network: the notification interfaces of
// the user base, invoked remotely and broadcast.

#include "admin/net/NotifUTI_ModificationsBaseUTI.h"

#include "transport/invocation/InvocateursMultiples.h"

void InitialiserUnites_admin_net()
{
    EnregistrerInterfaceDistante<INotifieurCSModificationsBaseUTI>();
    EnregistrerInterfaceDistante<INotifieurCSDiffusionModificationsBaseUTI>();
}
