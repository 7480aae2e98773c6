// Start-up of the drawing layer.

void InitialiserModule_compat_rtl();

void InitialiserModule_compat_vclgraphics()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_rtl();
}
