// Start-up of the controls layer.

void InitialiserModule_compat_vclgraphics();
void InitialiserModule_compat_win();

void InitialiserModule_compat_vcl()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_vclgraphics();
    InitialiserModule_compat_win();
}
