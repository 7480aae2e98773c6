// Start-up of the core_calendar layer.

void InitialiserUnite_Type_Domaine();

void InitialiserUnites_core_calendar()
{
    InitialiserUnite_Type_Domaine();
}
