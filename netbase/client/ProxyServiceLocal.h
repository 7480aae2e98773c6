#pragma once
// The proxy published for a service that may only be called inside the
// client (the external-file service of the published base): its calls run
// on the local implementation; a remote execution is refused.

#include "transport/invocation/ProxiesServices.h"

namespace RS_ProxyServiceLocal {
CV_RESOURCESTRING(ProxyServiceLocal, SInvocationDistante, "L'invocation à distance n'est pas autorisée pour ce type de service")
}

// Only bit 31 of the client types: no peer's kind.
inline constexpr Cardinal TypesClientServiceLocal = 0x80000000u;

class TProxyServiceLocal : public TProxyServiceInvocable
{
    CV_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)

    explicit TProxyServiceLocal(const TGUID& AGuidService) : TProxyServiceInvocable(AGuidService, TypesClientServiceLocal, false) {}

    bool SansParametreSortant() override { return false; }
    QByteArray ExecuterRequete(Integer AIndiceMethode, const Ref<IContexteSerialisation>& AContexte, const QByteArray& AParametres) override;
};
