// Start-up of the client's bases: the orders a peer may send are declared
// so that they can be rebuilt.

#include "netbase/client/ChargementBase.h"

void InitialiserUnites_netbase_client() { TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeModificationChargementBase>(); }
