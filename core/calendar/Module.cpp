// Start-up of the core_calendar layer.

void InitialiserModule_core_containers();
void InitialiserModule_core_serialization();
void InitialiserUnite_Type_Domaine();

void InitialiserModule_core_calendar()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_containers();
    InitialiserModule_core_serialization();
    InitialiserUnite_Type_Domaine();
}
