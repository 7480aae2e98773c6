// Start-up of the data model layer.

void InitialiserModule_core_xi();
void InitialiserUnite_MethodesCalendrier();

void InitialiserModule_model()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_xi();
    InitialiserUnite_MethodesCalendrier();
}
