// Start-up of the display layer's services: nothing of their own to register.

void InitialiserUnites_app_display() {}
