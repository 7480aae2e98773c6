// Start-up of the container layer.

void InitialiserModule_core_text();

void InitialiserModule_core_containers()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_text();
}
