// Start-up of the text helpers.

#include "core/text/Chaines.h"

void InitialiserModule_core_object();
void InitialiserModule_compat_nls();

void InitialiserModule_core_text()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_object();
    InitialiserModule_compat_nls();
}
