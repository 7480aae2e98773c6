// Start-up of the remote-invocation layer.

void InitialiserUnite_Invocation();

void InitialiserUnites_transport_invocation()
{
    InitialiserUnite_Invocation();
}
