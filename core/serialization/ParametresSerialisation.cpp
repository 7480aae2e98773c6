#include "core/serialization/ParametresSerialisation.h"

void InitialiserUnite_ParametresSerialisation()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreFlottant>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreInterface>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreObject>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreRaw>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreRecord>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreString>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauDynamique>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauOuvert>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauTailleFixe>();
}
