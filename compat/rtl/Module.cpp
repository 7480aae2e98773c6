// Start-up of the run-time layer. Called first by every module above it.

void InitialiserModule_compat_rtl()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
}
