// Start-up of the typed-table layer.

#include "core/xi/ReferencesJson.h"

void InitialiserUnites_core_xi()
{
    InitialiserUnite_ReferencesJson();
}
