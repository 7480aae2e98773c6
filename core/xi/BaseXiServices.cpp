#include "core/xi/BaseXiServices.h"

#include "core/serialization/FormateurXml.h"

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

void TListeProxiesServicesInvocables::AjouterProxy(const Ref<IProxyServiceInvocable>& AProxy)
{
    if (AProxy)
        SetProxy(AProxy->GetGuidService(), Ref<IInterface>(AProxy));
}

Ref<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const
{
    Ref<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(FProxies.value(AGuidService));
    if (!proxy)
        throw EProxyNonRecense_GraveNePasIgnorer(AGuidService);
    return proxy;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(Cardinal ATypeDeClient) const
{
    TypeTableauProxies resultat;
    for (const Ref<IInterface>& objet : FProxies) {
        Ref<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(objet);
        if (proxy && (proxy->GetTypesDeClient() & ATypeDeClient) != 0)
            resultat.append(proxy);
    }
    return resultat;
}

QByteArray TListeProxiesServicesInvocables::InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode,
                                                            const QByteArray& AParametres, const QByteArray& ADonneesAnnexes,
                                                            const Ref<IContexteSerialisation>& AContexte,
                                                            Cardinal AAutorisations) const
{
    const Ref<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    const Ref<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
    if (!gestion || (AAutorisations & AUTORISATION_SANS_DONNEES_ANNEXES) != 0)
        return proxy->ExecuterRequete(AIndiceMethode, AContexte, AParametres);
    const Ref<IInterface> contexte = gestion->OuvrirContexte(ADonneesAnnexes, AAutorisations);
    QByteArray resultat;
    try {
        resultat = proxy->ExecuterRequete(AIndiceMethode, AContexte, AParametres);
    } catch (...) {
        gestion->FermerContexte(contexte, false);
        throw;
    }
    gestion->FermerContexte(contexte, true);
    return resultat;
}

void TListeProxiesServicesInvocables::EcrireProxiesXml(TStream* AFlux, Cardinal ATypeDeClient) const
{
    Ref<IFormatter> formateur = NouveauRef<IFormatter, TFormateurXml>(AFlux);
    formateur->DebutEcritureStructure(QStringLiteral("Proxies"));
    for (const Ref<IProxyServiceInvocable>& proxy : TableauProxies(ATypeDeClient)) {
        formateur->DebutEcritureStructure(QStringLiteral("Proxy"));
        TFSPourTrace::Format()->Serialiser(ObjetDe(proxy.Get()), formateur.Get());
        formateur->FinEcritureStructure();
    }
    formateur->FinEcritureStructure();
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
    Ref<IInterface> service = *it;
    if (const Ref<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(service))
        if (Ref<IInterface> implementation = proxy->GetImplementation())
            service = implementation;
    void* p = nullptr;
    if (service->QueryInterface(AGuidService, &p) != S_OK || !p)
        return false;
    AService = service;
    if (AInterface)
        *AInterface = p; // the caller adopts the counted pointer of the asked type
    else
        service->_Release(); // the answer is counted on the service itself: drop the lookup's count
    return true;
}

Ref<IInterface> TListeProxiesServicesInvocables::GetServiceDeGuid(const TGUID& AGuidService) const
{
    Ref<IInterface> service;
    if (!TryGetServiceDeGuid(AGuidService, service))
        throw EProxyNonRecense_GraveNePasIgnorer(AGuidService);
    return service;
}
