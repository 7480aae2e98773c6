// Start-up of the server-side archive services: nothing to register.

void InitialiserUnites_archive_server()
{
}
