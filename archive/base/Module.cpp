// Start-up of the builders of a base's archive: nothing to register.

void InitialiserUnites_archive_base()
{
}
