// Start-up of the core_trace layer.

void InitialiserModule_core_containers();

void InitialiserModule_core_trace()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_containers();
}
