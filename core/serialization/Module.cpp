// Start-up of the serialization layer.

void InitialiserModule_core_containers();
void InitialiserUnite_FluxSerialisable(); // also declares the format interfaces
void InitialiserUnite_ObjetSerialisable();
void InitialiserUnite_ParametresSerialisation();

void InitialiserModule_core_serialization()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_containers();
    InitialiserUnite_FluxSerialisable();
    InitialiserUnite_ObjetSerialisable();
    InitialiserUnite_ParametresSerialisation();
}
