// Start-up of the controls layer: nothing of its own to register yet; the
// layers it stands on are started from its DEPS.

void InitialiserUnites_compat_vcl() {}
