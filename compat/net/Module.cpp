// Start-up of the HTTP layer: nothing of its own to register.

void InitialiserUnites_compat_net() {}
