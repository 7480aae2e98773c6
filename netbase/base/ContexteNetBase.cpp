#include "netbase/base/ContexteNetBase.h"

TContexteSerialisationNetBase::TContexteSerialisationNetBase(const Ref<IInterface>& AMemoJetonLogin, TNetBase* ANetBase)
    : TContexteSerialisation(AMemoJetonLogin), FNetBase(ANetBase)
{
    SetObjet(QStringLiteral("NetBase"), ANetBase);
    if (ANetBase && ANetBase->BaseXi())
        SetObjet(QStringLiteral("BaseXi"), ANetBase->BaseXi());
}

TObject* TContexteSerialisationNetBase::GetObjet(const QString& ANom)
{
    if (FNetBase)
        if (TCustomNetDonnee* d = FNetBase->NetDonneeDeNom(ANom))
            return d;
    return TContexteSerialisation::GetObjet(ANom);
}
