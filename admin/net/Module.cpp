void InitialiserUnites_admin_net() {}
