// Start-up of the typed-table layer.

#include "core/xi/ReferencesJson.h"

void InitialiserModule_core_serialization();
void InitialiserModule_core_valeurs();

void InitialiserModule_core_xi()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_serialization();
    // Typed parameters and results must be known before a command is read back.
    InitialiserModule_core_valeurs();
    InitialiserUnite_ReferencesJson();
}
