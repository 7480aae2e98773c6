// Start-up of the client's bases.

void InitialiserUnites_netbase_client() {}
