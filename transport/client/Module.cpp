// Start-up of the client side of the transport.

void InitialiserModule_transport_invocation();

void InitialiserModule_transport_client()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_transport_invocation();
}
