// Start-up of the compat_crypto layer.

void InitialiserUnites_compat_crypto()
{
}
