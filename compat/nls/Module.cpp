// Start-up of the national-language layer.

#include "compat/nls/Nls.h"

void InitialiserModule_compat_rtl();

void InitialiserModule_compat_nls()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_compat_rtl();
}
