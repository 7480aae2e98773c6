// Start-up of the net base layer: the results that travel are declared
// before anything is read.

#include "netbase/base/NetResultat.h"

void InitialiserUnites_netbase_base()
{
    InitialiserUnite_NetResultat();
}
