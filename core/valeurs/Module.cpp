// Start-up of the core_valeurs layer: every class that may be read back
// from a stream is declared before anything is read.

#include "core/valeurs/NetException.h"
#include "core/valeurs/ParametreDomaine.h"
#include "core/valeurs/ParametresTypes.h"
#include "core/valeurs/TableauIndices.h"
#include "core/valeurs/TableauxCycles.h"
#include "core/valeurs/TableauxSerialisables.h"

void InitialiserModule_core_results();
void InitialiserModule_core_calendar();
void InitialiserModule_compat_crypto();

void InitialiserModule_core_valeurs()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_results();
    InitialiserModule_core_calendar();
    InitialiserModule_compat_crypto();
    InitialiserUnite_NetException();
    InitialiserUnite_ParametresTypes();
    InitialiserUnite_TableauIndices();
    InitialiserUnite_TableauxSerialisables();
    InitialiserUnite_TableauxCycles();
    InitialiserUnite_ParametreDomaine();
}
