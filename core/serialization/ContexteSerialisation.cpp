#include "core/serialization/ContexteSerialisation.h"

TContexteSerialisation::TContexteSerialisation(const Ref<IInterface>& AMemoJetonLogin)
    : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    if (AMemoJetonLogin)
        FInterfaces.insert(QStringLiteral("MemoJetonLogin"), AMemoJetonLogin);
}

TObject* TContexteSerialisation::GetObjet(const QString& ANom)
{
    const auto it = FObjets.constFind(ANom);
    if (it == FObjets.cend())
        throw EListError(QString(RS_SysConst::SGenericItemNotFound));
    return *it;
}

void TContexteSerialisation::SetObjet(const QString& ANom, TObject* AObjet)
{
    if (AObjet)
        FObjets.insert(ANom, AObjet);
    else
        FObjets.remove(ANom);
}

Ref<IInterface> TContexteSerialisation::GetInterfaceNommee(const QString& ANom)
{
    const auto it = FInterfaces.constFind(ANom);
    if (it == FInterfaces.cend())
        throw EListError(QString(RS_SysConst::SGenericItemNotFound));
    return *it;
}

void TContexteSerialisation::SetInterfaceNommee(const QString& ANom, const Ref<IInterface>& AInterface)
{
    if (AInterface)
        FInterfaces.insert(ANom, AInterface);
    else
        FInterfaces.remove(ANom);
}
