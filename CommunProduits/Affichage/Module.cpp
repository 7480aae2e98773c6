// Start-up of the skinned toolkit's foundation: nothing of its own to
// register yet; the services are created by the application.

void InitialiserUnites_communproduits_affichage() {}
