#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/InfosFluxTransfert.h"
#include "app/client/ServiceGestionTransfertFlux.h"

#include "transport/invocation/InvocateursMultiples.h"

void InitialiserUnites_app_client()
{
    InitialiserUnite_InfosFluxTransfert();
    EnregistrerInterfaceDistante<IServiceGestionTransfertFlux>();
    EnregistrerInterfaceDistante<INotifCSDeconnexion>();
}
