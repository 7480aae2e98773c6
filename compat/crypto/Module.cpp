// Start-up of the compat_crypto layer.

void InitialiserModule_compat_rtl();
void InitialiserModule_compat_nls();

void InitialiserModule_compat_crypto()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_rtl();
    InitialiserModule_compat_nls();
}
