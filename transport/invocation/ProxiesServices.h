#pragma once
// Invocable services and their proxies.
//
// Every service publishes a generic proxy into a list of proxies keyed by the
// service interface's GUID. A proxy carries the service's description; on
// the executing side it runs an invocation that arrives as bytes (operation
// index, input parameters written by a binary formatter) against the
// implementation and returns the output parameters as bytes (in reverse
// declaration order, the result last); on the calling side it answers as the
// service interface and sends each call through its remote invoker.
//
// Proxies travel to peers with their description. A received proxy is bound
// to the interface that this program compiled for its GUID (registry of
// remote interfaces) once its description is found to match the compiled
// one, names and modes at each index; a mismatch refuses that proxy alone,
// and a proxy whose GUID this program does not know is kept and listed but
// cannot be called.

#include "transport/invocation/InvocateursMultiples.h"

#include "core/serialization/ContexteSerialisation.h"
#include "core/serialization/ObjetSerialisable.h"

#include "core/trace/Traceurs.h"

#include <QSet>

namespace RS_ProxiesServices {
CV_RESOURCESTRING(ProxiesServices, SServiceNonAppelable, "Service %s non appelable : %s")
CV_RESOURCESTRING(ProxiesServices, SSansImplementation, "Service %s sans implémentation")
CV_RESOURCESTRING(ProxiesServices, SIndiceMethodeIncorrect, "Indice de méthode incorrect (%d) pour le service %s")
} // namespace RS_ProxiesServices

// Special authorisations of "RecupererProxies".
inline constexpr Cardinal AUTORISATIONS_RECUPERER_PROXIES = 0x8180;
// Client-type masks given by the publishers.
inline constexpr Cardinal TYPES_CLIENT_TOUS = 0xFFFFFFFFu;
inline constexpr Cardinal TYPES_CLIENT_GESTION_PROXIES = 0x80000000u;

// ---------------------------------------------------------------------------
// Reading with an allow-list: the classes that a reader may rebuild from a
// peer's bytes in one context. A class is allowed when it descends from one
// of the listed classes; any other name is refused before anything is made.

class TContexteSerialisationFiltre : public TContexteSerialisation, public virtual IFiltreClassesLues
{
    CV_CLASSE(TContexteSerialisationFiltre, TContexteSerialisation)
    CV_INTERFACES(TContexteSerialisationFiltre, IFiltreClassesLues)

    // The named objects and interfaces are asked of AContexte (may be nil).
    TContexteSerialisationFiltre(const Ref<IContexteSerialisation>& AContexte, const QList<TClass>& AClassesAutorisees);

    TObject* GetObjet(const QString& ANom) override;
    Ref<IInterface> GetInterfaceNommee(const QString& ANom) override;
    bool ClasseAutorisee(TClass AClasse) override;

private:
    Ref<IContexteSerialisation> FContexte;
    QList<TClass> FClasses;
};

// The classes of a list of received proxies: generic proxies, their
// parameter serializers, annexed-data managers.
Ref<IContexteSerialisation> ContexteLectureProxies(const Ref<IContexteSerialisation>& AContexte);
// The classes of an answer's exception: exceptions only.
Ref<IContexteSerialisation> ContexteLectureExceptions(const Ref<IContexteSerialisation>& AContexte);
// Annexed-data managers travel with the proxies: their classes join the
// allow-list of ContexteLectureProxies.
void AutoriserClasseGestionDonneesAnnexes(TClass AClasse);

// ---------------------------------------------------------------------------
// Proxies

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSPourTrace
{
    CV_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
    CV_INTERFACES(TProxyServiceInvocable, IProxyServiceInvocable, IFSPourTrace)

    TProxyServiceInvocable(const TGUID& AGuidService, Cardinal ATypesDeClient, bool AAsynchronePossible);

    // IProxyServiceInvocable
    TGUID GetGuidService() override { return FGuidService; }
    Ref<IInterface> GetImplementation() override { return FImplementation; }
    void SetImplementation(const Ref<IInterface>& AImplementation) override { FImplementation = AImplementation; }
    Cardinal GetTypesDeClient() override { return FTypesDeClient; }
    bool GetAsynchronePossible() override { return FAsynchronePossible; }
    Ref<IInvocateurService> GetInvocateur() override { return FInvocateur; }
    void SetInvocateur(const Ref<IInvocateurService>& AInvocateur) override { FInvocateur = AInvocateur; }

    // The service GUID, then AsynchronePossible; neither the mask, nor the
    // implementation, nor the invoker travel.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // No operation of the service has an out parameter.
    virtual bool SansParametreSortant() = 0;

protected:
    // Made by the reader: every client type, then the content is read.
    TProxyServiceInvocable();

    TGUID FGuidService;
    Ref<IInterface> FImplementation;
    Cardinal FTypesDeClient = TYPES_CLIENT_TOUS;
    bool FAsynchronePossible = false;
    Ref<IInvocateurService> FInvocateur;
};

// How a generic proxy stands with the interface this program compiled for
// its GUID.
CV_ENUM(TypeLiaisonProxy, lpLie, lpSansInterface, lpRefuse)

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable,
                                        public virtual IAvecInfoServiceInvocable,
                                        public IRecepteurAppels
{
    CV_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

    TProxyGeneriqueServiceInvocable();
    // AFormat nil: the full format.
    TProxyGeneriqueServiceInvocable(const Ref<IInfoServiceInvocable>& ADescription, Cardinal ATypesDeClient,
                                    bool AAsynchronePossible, TypeClasseFormatSerialisation AFormat = nullptr);
    ~TProxyGeneriqueServiceInvocable() override;

    // IAvecInfoServiceInvocable
    Ref<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    bool SansParametreSortant() override;
    // The executing side: operation AIndiceMethode of the implementation
    // with the parameters read from AParametres; the out parameters written
    // back. An index outside the description is refused.
    QByteArray ExecuterRequete(Integer AIndiceMethode, const Ref<IContexteSerialisation>& AContexte,
                               const QByteArray& AParametres) override;

    TypeLiaisonProxy Liaison() const { return FLiaison; }
    const QString& MotifRefus() const { return FMotifRefus; }
    TypeClasseFormatSerialisation FormatSerialisation() const { return FFormat; }
    // The context the answers are read with, in place of the invoker's.
    void SetContexteLecture(const Ref<IContexteSerialisation>& AContexte) { FContexteLecture = AContexte; }

    // IRecepteurAppels: the calling side.
    void RecevoirAppel(Integer AIndice, TypeCadreAppel ACadre) override;
    IInterface* IdentiteRecepteur() override;

protected:
    // After the inherited lookup, the service GUID gives the service
    // interface (when this program compiled it and the description matches).
    bool ChercherInterface(const TGUID& iid, void** obj) override;

private:
    void InstallerDescription(const Ref<IInfoServiceInvocable>& ADescription);
    TInfoMethodeServiceInvocable* MethodeAppelable(Integer AIndice) const;
    void InvoquerADistance(Integer AIndice, TypeCadreAppel ACadre);

    Ref<IInfoServiceInvocable> FDescription;
    // The compiled description of the bound interface: the call frames are
    // laid out from this program's signatures, whose C++ forms (byte arrays,
    // lists) a description read from the peer does not know.
    Ref<IInfoServiceInvocable> FDescriptionLocale;
    TRelaisAppels* FRelais = nullptr;
    const TypeInterfaceDistante* FInterface = nullptr;
    TypeLiaisonProxy FLiaison = TypeLiaisonProxy::lpSansInterface;
    QString FMotifRefus;
    TypeClasseFormatSerialisation FFormat;
    Ref<IContexteSerialisation> FContexteLecture;
};

// ---------------------------------------------------------------------------
// Services

class TServiceInvocable : public TObjetInterfacable
{
    CV_CLASSE(TServiceInvocable, TObjetInterfacable)

    // The list is not owned.
    explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies,
                               TLiberation ALiberation = TLiberation::ALaDerniereReference);

    // Declares and publishes the service.
    void AfterConstruction() override;
    // The service becomes the proxy's implementation; the proxy joins the list.
    void PublierProxy(const Ref<IProxyServiceInvocable>& AProxy);

    TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

protected:
    virtual void DeclarerEtPublier() = 0;

    // A generic proxy of I over its compiled description, after AAjuster
    // (special authorisations, serializers) has completed the description.
    template <class I>
    void PublierService(Cardinal ATypesDeClient,
                        const std::function<void(TInfoServiceInvocable*)>& AAjuster = nullptr)
    {
        if (!TRegistreInterfacesDistantes::Chercher(I::IID))
            EnregistrerInterfaceDistante<I>();
        Ref<IInfoServiceInvocable> description = CreerInfoServiceInvocable<I>();
        if (AAjuster)
            AAjuster(static_cast<TInfoServiceInvocable*>(ObjetDe(description.Get())));
        PublierProxy(NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(description, ATypesDeClient, false));
    }

private:
    TListeProxiesServicesInvocables* FListeProxies;
};

// The proxy manager of an interlocutor.
struct IServiceGestionProxies : virtual IInterface
{
    CV_INTERFACE(IServiceGestionProxies, IInterface, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}")
    virtual void RecupererProxies(Cardinal ATypeDeClient, Sortie<TypeTableauProxies> ATableauProxies,
                                  Sortie<Ref<IGestionDonneesAnnexes>> AGestion,
                                  Sortie<TypeTableauProxies> ATableauProxiesNotif) = 0;
};
CV_OPERATIONS(IServiceGestionProxies,
              CV_OP(RecupererProxies, "ATypeDeClient", "ATableauProxies", "AGestion", "ATableauProxiesNotif"))

CV_RELAIS(IServiceGestionProxies)
    CV_RELAYER(RecupererProxies, 4)
CV_FIN_RELAIS

class TServiceGestionProxies : public TServiceInvocable, public virtual IServiceGestionProxies
{
    CV_CLASSE(TServiceGestionProxies, TServiceInvocable)
    CV_INTERFACES(TServiceGestionProxies, IServiceGestionProxies)

    // Publishes itself into AListeProxies.
    TServiceGestionProxies(TListeProxiesServicesInvocables* AListeProxies, TGestionnaireInvocateursMultiplesCS* AGestionMulti,
                           TypeClasseFormatSerialisation AFormat);

    void RecupererProxies(Cardinal ATypeDeClient, Sortie<TypeTableauProxies> ATableauProxies,
                          Sortie<Ref<IGestionDonneesAnnexes>> AGestion, Sortie<TypeTableauProxies> ATableauProxiesNotif) override;

protected:
    void DeclarerEtPublier() override;

private:
    TGestionnaireInvocateursMultiplesCS* FGestionMulti;
    TypeClasseFormatSerialisation FFormat;
};

// The description of IServiceGestionProxies with the special authorisations
// of "RecupererProxies".
Ref<IInfoServiceInvocable> DescriptionServiceGestionProxies();

// Loads the peer's proxies through its proxy manager: the proxies go into
// AListe with the peer's invoker, the notification proxies into
// AGestionMulti (when given), the annexed-data manager into the invoker. A
// received proxy whose description does not match the compiled interface of
// its GUID is left out (traced). Answers the proxies left out.
QList<Ref<IProxyServiceInvocable>> RecupererProxiesDistants(TListeProxiesServicesInvocables* AListe,
                                                            const Ref<IInvocateurService>& AInvocateur,
                                                            TGestionnaireInvocateursMultiplesCS* AGestionMulti,
                                                            TypeClasseFormatSerialisation AFormat);

// The trace of the remote-invocation layer ("Reseau"); nil until one is set.
TTraceSimple* TraceReseau();
void SetTraceReseau(TTraceSimple* ATrace);
