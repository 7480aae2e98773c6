// Start-up of the base file layer.

void InitialiserUnites_netbase_fichier() {}
