// Start-up of the results layer: every class that may be read back from the
// other side is declared before anything is read.

#include "core/results/ExceptionSerialisable.h"
#include "core/results/ExceptionsServices.h"
#include "core/results/Resultat.h"
#include "core/results/ResultatBase.h"

void InitialiserUnites_core_results()
{
    InitialiserUnite_ExceptionSerialisable();
    InitialiserUnite_ExceptionsServices();
    InitialiserUnite_Resultat();
    InitialiserUnite_ResultatBase();
}
