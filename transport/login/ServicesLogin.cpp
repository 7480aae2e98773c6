#include "transport/login/ServicesLogin.h"

#include "transport/invocation/InvocateursMultiples.h"

void EnregistrerServicesLogin()
{
    EnregistrerInterfaceDistante<IServiceLogin>();
    EnregistrerInterfaceDistante<IServiceLoginCalvern>();
    EnregistrerInterfaceDistante<IServiceLoginCAS>();
    EnregistrerInterfaceDistante<INotifCSLoginCas>();
    EnregistrerInterfaceDistante<IManagerServiceLogin>();
    EnregistrerInterfaceDistante<IServiceRecupBaseUtilisateurs>();
    EnregistrerInterfaceDistante<IServiceLoginClientsServeursSecondaires>();
}
