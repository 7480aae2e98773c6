// Start-up of the client side of the transport: nothing of its own to
// register.

void InitialiserUnites_transport_client() {}
