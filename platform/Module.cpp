// Start-up of the platform layer.

void InitialiserUnites_platform()
{
}
