// Start-up of the compat_net layer: nothing of its own to register.

void InitialiserUnites_compat_net() {}
