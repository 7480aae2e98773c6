// Start-up of the core_trace layer.

#include "core/trace/Loggers.h"

void InitialiserModule_core_containers();
void InitialiserModule_compat_win();

void InitialiserModule_core_trace()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_containers();
    InitialiserModule_compat_win();
    InitialiserUnite_Loggers();
}
