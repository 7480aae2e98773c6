// Start-up of the modification commands: the four aliases are known before
// any flux is read.

#include "netbase/commandes/LectureCommandes.h"
#include "netbase/commandes/NetBaseTrans.h"

void InitialiserUnites_netbase_commandes()
{
    InitialiserUnite_Commandes();
    InitialiserUnite_LectureCommandes();
    InitialiserUnite_NetBaseTrans();
}
