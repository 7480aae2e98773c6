// Start-up of the results layer: every class that may be read back from the
// other side is declared before anything is read.

#include "core/results/ExceptionSerialisable.h"
#include "core/results/ExceptionsServices.h"
#include "core/results/Resultat.h"
#include "core/results/ResultatBase.h"

void InitialiserModule_core_serialization();

void InitialiserModule_core_results()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_core_serialization();
    InitialiserUnite_ExceptionSerialisable();
    InitialiserUnite_ExceptionsServices();
    InitialiserUnite_Resultat();
    InitialiserUnite_ResultatBase();
}
