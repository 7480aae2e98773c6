// Start-up of the core_valeurs layer: every class that may be read back
// from a stream is declared before anything is read.

#include "core/valeurs/NetException.h"
#include "core/valeurs/ParametreDomaine.h"
#include "core/valeurs/ParametresTypes.h"
#include "core/valeurs/TableauIndices.h"
#include "core/valeurs/TableauxCycles.h"
#include "core/valeurs/TableauxSerialisables.h"

void InitialiserUnites_core_valeurs()
{
    InitialiserUnite_NetException();
    InitialiserUnite_ParametresTypes();
    InitialiserUnite_TableauIndices();
    InitialiserUnite_TableauxSerialisables();
    InitialiserUnite_TableauxCycles();
    InitialiserUnite_ParametreDomaine();
}
