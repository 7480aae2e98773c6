// Start-up of the server's relay: nothing of its own to register.

void InitialiserUnites_serveur_relais() {}
