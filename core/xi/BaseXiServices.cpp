#include "core/xi/BaseXiServices.h"

EProxyNonRecense_GraveNePasIgnorer::EProxyNonRecense_GraveNePasIgnorer(const TGUID& AGuidService)
    : Exception(RS_BaseXiServices::SProxyNonRecense, {AGuidService.ToString()})
{
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, const Ref<IInterface>& AProxy)
{
    if (AProxy)
        FProxies.insert(AGuidService, AProxy);
    else
        FProxies.remove(AGuidService);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID& AGuidService, Ref<IInterface>& AService,
                                                          void** AInterface) const
{
    AService = nullptr;
    if (AInterface)
        *AInterface = nullptr;
    const auto it = FProxies.constFind(AGuidService);
    if (it == FProxies.cend() || !*it)
        return false;
    void* p = nullptr;
    if ((*it)->QueryInterface(AGuidService, &p) != S_OK || !p)
        return false;
    AService = *it;
    if (AInterface)
        *AInterface = p; // the caller adopts the counted pointer of the asked type
    else
        (*it)->_Release(); // the answer is the object itself: drop the lookup's count
    return true;
}
