// Start-up of the typed-table layer.

void InitialiserModule_core_serialization();

void InitialiserModule_core_xi()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_serialization();
}
