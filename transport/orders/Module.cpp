// Start-up of the network orders: nothing of their own to register.

void InitialiserUnites_transport_orders() {}
