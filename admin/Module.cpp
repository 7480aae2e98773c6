// Start-up of the user base library.

void InitialiserUnites_admin_base()
{
}
