// Start-up of the platform layer: nothing of its own to register yet; the
// layers it stands on are started from its DEPS.

void InitialiserUnites_platform() {}
