#pragma once
// What a base needs of the remote-invocation layer: the list of service
// proxies of its service channel, searched by service GUID, and the
// exception that reports a service nobody registered. The remote-invocation
// layer fills the list; a base only reads it.

#include "core/serialization/Formateur.h"

#include "core/object/ObjetInterfacable.h"

#include <QByteArray>
#include <QHash>
#include <QList>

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

// The annexed data of an invocation, carried beside its parameters: the
// calling client's context (base, login token, language), as the
// implementations decide. Each operation may raise to refuse the call.
struct IGestionDonneesAnnexes : virtual IInterface
{
    CV_INTERFACE(IGestionDonneesAnnexes, IInterface, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}")
    virtual QByteArray CalculerDonneesAnnexes(Cardinal AAutorisations) = 0;
    // The caller's context on the executing side, held during the execution.
    virtual Ref<IInterface> OuvrirContexte(const QByteArray& ADonneesAnnexes, Cardinal AAutorisations) = 0;
    virtual void FermerContexte(const Ref<IInterface>& AContexte, bool ASucces) = 0;
};

// The remote invoker through which a proxy has a peer execute an operation.
struct IInvocateurService : virtual IInterface
{
    CV_INTERFACE(IInvocateurService, IInterface, "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}")
    // The answer bytes (empty for a one-way call); AParametres may be emptied.
    virtual QByteArray Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, QByteArray& AParametres,
                                Cardinal AAutorisationsSpeciales, bool AAsynchronePossible) = 0;
    virtual Cardinal GetTypeDeClient() = 0;
    // Reserved: false for every invoker of this program.
    virtual bool GetReserve() = 0;
    virtual Ref<IContexteSerialisation> GetContexteSerialisation() = 0;
    virtual Ref<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
    virtual void SetGestionDonneesAnnexes(const Ref<IGestionDonneesAnnexes>& AGestion) = 0;
};

// The proxy of one service: it executes requests that arrive as bytes on the
// service's implementation, or, on the calling side, presents itself as the
// service interface and sends each call through its invoker.
struct IProxyServiceInvocable : virtual IInterface
{
    CV_INTERFACE(IProxyServiceInvocable, IInterface, "{B670E164-117C-42AD-A167-7BED7ED77EDA}")
    virtual TGUID GetGuidService() = 0;
    virtual Ref<IInterface> GetImplementation() = 0;
    virtual void SetImplementation(const Ref<IInterface>& AImplementation) = 0;
    virtual Cardinal GetTypesDeClient() = 0;
    virtual bool GetAsynchronePossible() = 0;
    virtual Ref<IInvocateurService> GetInvocateur() = 0;
    virtual void SetInvocateur(const Ref<IInvocateurService>& AInvocateur) = 0;
    virtual QByteArray ExecuterRequete(Integer AIndiceMethode, const Ref<IContexteSerialisation>& AContexte,
                                       const QByteArray& AParametres) = 0;
};

using TypeTableauProxies = QList<Ref<IProxyServiceInvocable>>;

// Special authorisation: the executing side opens no annexed-data context.
inline constexpr Cardinal AUTORISATION_SANS_DONNEES_ANNEXES = 0x8000;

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
    // Under the proxy's own service GUID, replacing any.
    void AjouterProxy(const Ref<IProxyServiceInvocable>& AProxy);
    bool ProxyRecense(const TGUID& AGuidService) const { return FProxies.contains(AGuidService); }
    void Vider() { FProxies.clear(); }
    // Raises EProxyNonRecense_GraveNePasIgnorer when none.
    Ref<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
    // The proxies whose client-type mask shares a bit with ATypeDeClient.
    TypeTableauProxies TableauProxies(Cardinal ATypeDeClient) const;
    // The executing side of an incoming invocation, within the annexed-data
    // context of the call (unless AAutorisations says there is none).
    QByteArray InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode, const QByteArray& AParametres,
                               const QByteArray& ADonneesAnnexes, const Ref<IContexteSerialisation>& AContexte,
                               Cardinal AAutorisations) const;
    // An element "Proxies" holding one "Proxy" per proxy of that client type,
    // each in its trace form, as XML.
    void EcrireProxiesXml(TStream* AFlux, Cardinal ATypeDeClient) const;
    const Ref<IGestionDonneesAnnexes>& GestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
    void SetGestionDonneesAnnexes(const Ref<IGestionDonneesAnnexes>& AGestion) { FGestionDonneesAnnexes = AGestion; }

    // False, with a nil result, when no proxy is registered or the service
    // does not answer the interface of the GUID. The service is the proxy's
    // implementation, or the proxy itself when it has none; the result is
    // the interface of the GUID, as QueryInterface hands it out.
    bool TryGetServiceDeGuid(const TGUID& AGuidService, Ref<IInterface>& AService, void** AInterface = nullptr) const;
    template <class I>
    bool TryGetServiceDeGuid(Ref<I>& AService) const
    {
        return cv_detail::ServiceTypeDeGuid(*this, AService);
    }

    // Raises EProxyNonRecense_GraveNePasIgnorer where TryGetServiceDeGuid fails.
    Ref<IInterface> GetServiceDeGuid(const TGUID& AGuidService) const;

private:
    QHash<TGUID, Ref<IInterface>> FProxies;
    Ref<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};

// The service channel of a base: where its service proxies are listed.
struct ICanalServices : virtual IInterface
{
    CV_INTERFACE(ICanalServices, IInterface, "{C640A461-F550-4FBD-ABE2-6E8E772916E2}")
    virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
};
