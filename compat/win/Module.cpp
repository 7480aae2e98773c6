// Start-up of the compat_win layer.

void InitialiserUnites_compat_win()
{
}
