// The server side of the login registers nothing of its own: the remote
// interfaces and orders it serves are registered by transport/login.

void InitialiserUnites_server_login() {}
