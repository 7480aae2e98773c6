// Registrations of the remote-invocation layer: the classes that may be
// rebuilt from a peer's bytes and the remote interfaces it compiles.

#include "transport/invocation/Interlocuteurs.h"

void InitialiserUnite_Invocation()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TProxyGeneriqueServiceInvocable>();
    EnregistrerInterfaceDistante<IServiceGestionProxies>();
    InitialiserUnite_Interlocuteurs();
}
