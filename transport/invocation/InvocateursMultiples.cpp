#include "transport/invocation/InvocateursMultiples.h"

// ---------------------------------------------------------------------------
// Queue

TPileInvocationsMultiples::~TPileInvocationsMultiples()
{
    Traiter();
}

void TPileInvocationsMultiples::Traiter()
{
    while (!FInvocations.isEmpty()) {
        const Ref<IInvocationMultiple> invocation = FInvocations.takeFirst();
        invocation->ExecuterInvocation();
    }
}

void TInvocationMultiple::ExecuterInvocation()
{
    if (FErreur && *FErreur)
        return;
    try {
        FAppel();
    } catch (const std::exception&) {
        // Kept for the caller of the broadcast, or dropped when errors are
        // ignored.
        if (FErreur)
            *FErreur = std::current_exception();
    }
}

// ---------------------------------------------------------------------------
// Invokers

TObjInvocateurMultiple::TObjInvocateurMultiple(bool AIgnorerErreurs, TPileInvocationsMultiples* APile, bool AProprietairePile)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FIgnorerErreurs(AIgnorerErreurs),
      FPile(APile ? APile : Nouveau<TPileInvocationsMultiples>()),
      FProprietairePile(APile ? AProprietairePile : true)
{
}

TObjInvocateurMultiple::~TObjInvocateurMultiple()
{
    if (FProprietairePile)
        Liberer(FPile); // runs what is still queued
}

void TObjInvocateurMultiple::Diffuser(const QList<std::function<void()>>& AAppels)
{
    // The slot lives until this broadcast returns, and the queue is empty by
    // then: whichever Traiter drains it runs this broadcast's calls too.
    std::exception_ptr erreur;
    std::exception_ptr* emplacement = FIgnorerErreurs ? nullptr : &erreur;
    for (const std::function<void()>& appel : AAppels)
        FPile->Ajouter(NouveauRef<IInvocationMultiple, TInvocationMultiple>(appel, emplacement));
    FPile->Traiter();
    if (erreur)
        std::rethrow_exception(erreur);
}

// ---------------------------------------------------------------------------
// Managers

Ref<IInvocateurMultipleDeService>
TGestionnaireInvocateursMultiples::GetInvocateurDeService(const Ref<IInfoServiceInvocable>& ADescription)
{
    if (!ADescription)
        return nullptr;
    const TGUID guid = ADescription->GetGuid();
    if (const Ref<IInterface> existant = FDictParGuid.value(guid))
        return Supports<IInvocateurMultipleDeService>(existant);
    const TypeInterfaceDistante* type = TRegistreInterfacesDistantes::Chercher(guid);
    if (!type || !type->CreerInvocateurMultiple)
        return nullptr;
    Ref<IInvocateurMultipleDeService> invocateur = type->CreerInvocateurMultiple(ADescription, false, nullptr, false);
    FDictParGuid.insert(guid, Ref<IInterface>(invocateur));
    return invocateur;
}

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(Nouveau<TListeProxiesServicesInvocables>())
{
}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS()
{
    ViderListeProxies();
    Liberer(FListeProxies);
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(const Ref<IProxyServiceInvocable>& AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssoc)
{
    FListeProxies->AjouterProxy(AProxy);
    Associer(AProxy, AAssoc);
}

QByteArray TGestionnaireInvocateursMultiplesCS::InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode,
                                                                const QByteArray& AParametres, const QByteArray& ADonneesAnnexes,
                                                                const Ref<IContexteSerialisation>& AContexte,
                                                                Integer AAutorisations)
{
    return FListeProxies->InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AContexte,
                                          Cardinal(AAutorisations));
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies()
{
    for (const Ref<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(0xFFFFFFFFu))
        Dissocier(proxy);
    FListeProxies->Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS,
                                                         TypeAssocProxyInvocateurMultiple AAssoc)
{
    if (!AGestInvocateursCS)
        return;
    for (const Ref<IProxyServiceInvocable>& proxy : AGestInvocateursCS->TableauProxies(0xFFFFFFFFu))
        Associer(proxy, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS)
{
    if (!AGestInvocateursCS)
        return;
    for (const Ref<IProxyServiceInvocable>& proxy : AGestInvocateursCS->TableauProxies(0xFFFFFFFFu))
        Dissocier(proxy);
}

void TGestionnaireInvocateursMultiplesCS::Associer(const Ref<IProxyServiceInvocable>& AProxy,
                                                   TypeAssocProxyInvocateurMultiple AAssoc)
{
    const Ref<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(AProxy);
    if (!avecInfo)
        return;
    const Ref<IInvocateurMultipleDeService> invocateur = GetInvocateurDeService(avecInfo->GetInfoServiceInvocable());
    if (!invocateur)
        return; // no compiled interface: nothing local can subscribe to it
    switch (AAssoc) {
    case TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur:
        AProxy->SetImplementation(invocateur->InvocateurDeService());
        break;
    case TypeAssocProxyInvocateurMultiple::apiInvocateurDelencheProxy:
        // The proxy answers the service interface: each broadcast call
        // reaches it through that interface and leaves for the peer.
        invocateur->AbonnerService(Ref<IInterface>(AProxy));
        break;
    }
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(const Ref<IProxyServiceInvocable>& AProxy)
{
    if (AProxy->GetImplementation()) {
        AProxy->SetImplementation(nullptr);
        return;
    }
    const Ref<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(AProxy);
    if (!avecInfo)
        return;
    if (const Ref<IInvocateurMultipleDeService> invocateur = GetInvocateurDeService(avecInfo->GetInfoServiceInvocable()))
        invocateur->DesabonnerService(Ref<IInterface>(AProxy));
}
