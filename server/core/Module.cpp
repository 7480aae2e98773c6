// Start-up of the server program's objects: nothing of their own to
// register (the orders and services they use are registered by the
// libraries they stand on).

void InitialiserUnites_serveur() {}
