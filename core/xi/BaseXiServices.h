#pragma once
// What a base needs of the remote-invocation layer: the list of service
// proxies of its service channel, searched by service GUID, and the
// exception that reports a service nobody registered. The remote-invocation
// layer fills the list; a base only reads it.

#include "core/object/ObjetInterfacable.h"

#include <QHash>

namespace RS_BaseXiServices {
CV_RESOURCESTRING(BaseXiServices, SProxyNonRecense, "Service non recensé %s")
}

// A service asked for that nobody registered: a programming error that must
// never be ignored.
class EProxyNonRecense_GraveNePasIgnorer : public Exception
{
    CV_EXCEPTION(EProxyNonRecense_GraveNePasIgnorer, Exception)

    explicit EProxyNonRecense_GraveNePasIgnorer(const TGUID& AGuidService);
};

// The proxies of the services reachable from one channel, by service GUID.
namespace cv_detail {

// The typed form of TryGetServiceDeGuid, for any holder of services that
// answers it by GUID: the interface handed out is adopted as it is.
template <class S, class I>
bool ServiceTypeDeGuid(const S& ASource, Ref<I>& AService)
{
    Ref<IInterface> identite;
    void* p = nullptr;
    AService = nullptr;
    if (!ASource.TryGetServiceDeGuid(I::IID, identite, &p))
        return false;
    AService = Ref<I>::Adopter(static_cast<I*>(p));
    return true;
}

} // namespace cv_detail

class TListeProxiesServicesInvocables : public TObject
{
    CV_CLASSE(TListeProxiesServicesInvocables, TObject)

    TListeProxiesServicesInvocables() = default;

    // Replaces any proxy of that GUID; nil removes it.
    void SetProxy(const TGUID& AGuidService, const Ref<IInterface>& AProxy);
    bool ProxyRecense(const TGUID& AGuidService) const { return FProxies.contains(AGuidService); }
    void Vider() { FProxies.clear(); }

    // False, with a nil result, when no proxy is registered or the proxy does
    // not answer the service's interface; the result is the interface of the
    // GUID, as QueryInterface hands it out.
    bool TryGetServiceDeGuid(const TGUID& AGuidService, Ref<IInterface>& AService, void** AInterface = nullptr) const;
    template <class I>
    bool TryGetServiceDeGuid(Ref<I>& AService) const
    {
        return cv_detail::ServiceTypeDeGuid(*this, AService);
    }

private:
    QHash<TGUID, Ref<IInterface>> FProxies;
};

// The service channel of a base: where its service proxies are listed.
struct ICanalServices : virtual IInterface
{
    CV_INTERFACE(ICanalServices, IInterface, "{C640A461-F550-4FBD-ABE2-6E8E772916E2}")
    virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
};
