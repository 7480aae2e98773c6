// Start-up of the compat_zip layer.

void InitialiserUnites_compat_zip()
{
}
