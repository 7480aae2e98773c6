// Start-up of the application chain: nothing of its own to register.

void InitialiserUnites_app_application() {}
