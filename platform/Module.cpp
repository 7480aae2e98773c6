// Start-up of the platform layer.

void InitialiserModule_core_object();
void InitialiserModule_compat_crypto();
void InitialiserModule_compat_win();
void InitialiserModule_compat_vclgraphics();
void InitialiserModule_core_calendar();

void InitialiserModule_platform()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_object();
    InitialiserModule_compat_crypto();
    InitialiserModule_compat_win();
    InitialiserModule_compat_vclgraphics();
    InitialiserModule_core_calendar();
}
