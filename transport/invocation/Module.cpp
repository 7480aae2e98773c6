// Start-up of the remote-invocation layer.

void InitialiserModule_core_xi();
void InitialiserUnite_Invocation();

void InitialiserModule_transport_invocation()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_xi();
    InitialiserUnite_Invocation();
}
