// Start-up of the serialization layer.

void InitialiserModule_core_containers();

void InitialiserModule_core_serialization()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_containers();
}
