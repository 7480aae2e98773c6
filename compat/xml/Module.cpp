// Start-up of the compat_xml layer.

void InitialiserUnites_compat_xml()
{
}
