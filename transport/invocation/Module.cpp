// Start-up of the remote-invocation layer: the classes that may be rebuilt
// from a peer's bytes and the remote interfaces this layer compiles.

void InitialiserUnite_Invocation();

void InitialiserUnites_transport_invocation()
{
    InitialiserUnite_Invocation();
}
