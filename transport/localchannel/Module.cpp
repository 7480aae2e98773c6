// Start-up of the local service channel: nothing of its own to register.

void InitialiserUnites_transport_localchannel() {}
