// Start-up of the compat_win layer.

void InitialiserModule_compat_rtl();

void InitialiserModule_compat_win()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_rtl();
}
