// Start-up of the core_trace layer.

#include "core/trace/Loggers.h"

void InitialiserUnites_core_trace()
{
    InitialiserUnite_Loggers();
}
