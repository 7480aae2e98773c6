// Start-up of the core_valeurs layer.

void InitialiserModule_core_results();
void InitialiserModule_core_calendar();
void InitialiserModule_compat_crypto();

void InitialiserModule_core_valeurs()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_results();
    InitialiserModule_core_calendar();
    InitialiserModule_compat_crypto();
}
