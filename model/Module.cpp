// Start-up of the data model layer.

void InitialiserUnite_MethodesCalendrier();

void InitialiserUnites_model()
{
    InitialiserUnite_MethodesCalendrier();
}
