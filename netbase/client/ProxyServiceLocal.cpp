#include "netbase/client/ProxyServiceLocal.h"

QByteArray TProxyServiceLocal::ExecuterRequete(Integer, const Ref<IContexteSerialisation>&, const QByteArray&)
{
    throw Exception(RS_ProxyServiceLocal::SInvocationDistante.Texte());
}
