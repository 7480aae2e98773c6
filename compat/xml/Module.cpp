// Start-up of the compat_xml layer.

void InitialiserModule_compat_rtl();

void InitialiserModule_compat_xml()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_rtl();
}
