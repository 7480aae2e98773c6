// Start-up of the run-time layer, started first by every library above it.

void InitialiserUnites_compat_rtl()
{
}
