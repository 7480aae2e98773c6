// Start-up of the container layer.

void InitialiserUnites_core_containers()
{
}
