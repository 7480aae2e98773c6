#include "netbase/fichier/PersonnalisationFichier.h"

#include "netbase/base/ContexteNetBase.h"

Ref<IContexteSerialisation> TPersonnalisationNetBaseFichier::CreerContexteSerialisation(TNetBase* ABase)
{
    return NouveauRef<IContexteSerialisation, TContexteSerialisationNetBase>(Ref<IInterface>(), ABase);
}
