// Start-up of the application core: nothing of its own to register.

void InitialiserUnites_app_core() {}
