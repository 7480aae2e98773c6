// Start-up of the results layer.

void InitialiserModule_core_serialization();

void InitialiserModule_core_results()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_serialization();
}
