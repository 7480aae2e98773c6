// Start-up of the serialization layer.

void InitialiserUnite_FluxSerialisable(); // also declares the format interfaces
void InitialiserUnite_ObjetSerialisable();
void InitialiserUnite_ParametresSerialisation();

void InitialiserUnites_core_serialization()
{
    InitialiserUnite_FluxSerialisable();
    InitialiserUnite_ObjetSerialisable();
    InitialiserUnite_ParametresSerialisation();
}
