#pragma once
// Multicast events. A multiple invoker stands for one event type, a bound
// method (TMethode<R(A...)>) or a remote interface (Ref<I>): it keeps the
// subscribers of that type in subscription order, and a call of its own
// event value calls each of them with the same arguments.
//
// Calls go through a first-in first-out queue, which several invokers may
// share: a broadcast started from inside a subscriber appends its calls
// behind those still waiting, and whichever broadcast drains the queue runs
// them all, the outer ones first. The set of subscribers of a broadcast is
// fixed when it starts. Unless errors are ignored, the first subscriber that
// raises stops the remaining calls of its broadcast and its exception reaches
// the caller of the event.
//
// A manager keeps one invoker per event type for its owner, made on first
// request; its client-server variant ties invokers of interfaces to service
// proxies, so that a peer's call on a proxy reaches the local subscribers, or
// a local broadcast reaches the peer.

#include "transport/invocation/Relais.h"

#include "core/xi/BaseXiServices.h"

#include "compat/rtl/Methode.h"

#include <QList>

#include <exception>
#include <functional>
#include <map>
#include <typeindex>
#include <utility>

// ---------------------------------------------------------------------------
// Queued calls.

struct IInvocationMultiple : virtual IInterface
{
    CV_INTERFACE(IInvocationMultiple, IInterface, "{30F6E105-C307-4B53-83AE-E00AEC6EF98A}")
    virtual void ExecuterInvocation() = 0;
};

class TPileInvocationsMultiples : public TObject
{
    CV_CLASSE(TPileInvocationsMultiples, TObject)

    TPileInvocationsMultiples() = default;
    // Runs what is still queued.
    ~TPileInvocationsMultiples() override;

    void Ajouter(const Ref<IInvocationMultiple>& AInvocation) { FInvocations.append(AInvocation); }
    // Takes the first call out and runs it, until the queue is empty.
    void Traiter();
    Integer Nombre() const { return Integer(FInvocations.size()); }

private:
    QList<Ref<IInvocationMultiple>> FInvocations;
};

// One queued call of one subscriber. AErreur is the broadcast's error slot
// (nullptr when errors are ignored): once it holds an exception, the calls
// still queued for that broadcast are skipped.
class TInvocationMultiple : public TObjetInterfacable, public virtual IInvocationMultiple
{
    CV_CLASSE(TInvocationMultiple, TObjetInterfacable)
    CV_INTERFACES(TInvocationMultiple, IInvocationMultiple)

    TInvocationMultiple(std::function<void()> AAppel, std::exception_ptr* AErreur)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FAppel(std::move(AAppel)), FErreur(AErreur)
    {
    }

    void ExecuterInvocation() override;

private:
    std::function<void()> FAppel;
    std::exception_ptr* FErreur;
};

// ---------------------------------------------------------------------------
// The invoker of one event type T.

template <class T>
struct IInvocateurMultiple : virtual IInterface
{
    // The event value whose call broadcasts.
    virtual T Invocateur() = 0;
    virtual Cardinal NombreAbonnes() = 0;
    // False when already subscribed (compared by identity).
    virtual bool Abonner(const T& AAbonne) = 0;
    // False when not subscribed.
    virtual bool Desabonner(const T& AAbonne) = 0;
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;

protected:
    ~IInvocateurMultiple() = default;
};

// What the client-server manager needs of the invoker of a service
// interface, whatever the interface.
struct IInvocateurMultipleDeService : virtual IInterface
{
    CV_INTERFACE(IInvocateurMultipleDeService, IInterface, "{6E0C3D92-55B1-4B0A-9C59-2F7A0E4D1C83}")
    // The service interface whose calls broadcast.
    virtual Ref<IInterface> InvocateurDeService() = 0;
    virtual bool AbonnerService(const Ref<IInterface>& AAbonne) = 0;
    virtual bool DesabonnerService(const Ref<IInterface>& AAbonne) = 0;
};

// Common part: queue, error policy, suspension.
class TObjInvocateurMultiple : public TObjetInterfacable
{
    CV_CLASSE(TObjInvocateurMultiple, TObjetInterfacable)

    // Without a queue, the invoker makes and owns its own.
    TObjInvocateurMultiple(bool AIgnorerErreurs, TPileInvocationsMultiples* APile, bool AProprietairePile);
    ~TObjInvocateurMultiple() override;

    bool IgnorerErreurs() const { return FIgnorerErreurs; }
    TPileInvocationsMultiples* Pile() const { return FPile; }
    Integer Suspensions() const { return FSuspensions; }

protected:
    void SuspendreDiffusion() { ++FSuspensions; }
    void ReprendreDiffusion() { --FSuspensions; }
    // Queues one call per element of AAppels, drains the queue and raises
    // the first failure again (unless errors are ignored).
    void Diffuser(const QList<std::function<void()>>& AAppels);

private:
    bool FIgnorerErreurs;
    TPileInvocationsMultiples* FPile;
    bool FProprietairePile;
    Integer FSuspensions = 0;
};

template <class Signature>
class TObjInvocateurMultiplePtrMethode;

// The invoker of a bound-method type.
template <class R, class... A>
class TObjInvocateurMultiplePtrMethode<R(A...)> : public TObjInvocateurMultiple,
                                                  public virtual IInvocateurMultiple<TMethode<R(A...)>>
{
public:
    using TypeMethode = TMethode<R(A...)>;

    TObjInvocateurMultiplePtrMethode(bool AIgnorerErreurs, TPileInvocationsMultiples* APile, bool AProprietairePile)
        : TObjInvocateurMultiple(AIgnorerErreurs, APile, AProprietairePile)
    {
    }

    TypeMethode Invocateur() override
    {
        return TypeMethode::template De<&TObjInvocateurMultiplePtrMethode::Appel>(this);
    }
    Cardinal NombreAbonnes() override { return Cardinal(FAbonnes.size()); }
    bool Abonner(const TypeMethode& AAbonne) override
    {
        if (!AAbonne || FAbonnes.contains(AAbonne))
            return false;
        FAbonnes.append(AAbonne);
        return true;
    }
    bool Desabonner(const TypeMethode& AAbonne) override { return FAbonnes.removeOne(AAbonne); }
    void Suspendre() override { SuspendreDiffusion(); }
    void Reprendre() override { ReprendreDiffusion(); }

private:
    // The arguments are kept as declared: values are copied once per
    // broadcast, references reach the caller's variables.
    R Appel(A... AArguments)
    {
        if (Suspensions() == 0) {
            Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(this)));
            auto arguments = std::make_shared<std::tuple<A...>>(std::forward<A>(AArguments)...);
            QList<std::function<void()>> appels;
            for (const TypeMethode& abonne : std::as_const(FAbonnes))
                appels.append([abonne, arguments] { std::apply([&](auto&... a) { abonne(a...); }, *arguments); });
            Diffuser(appels);
        }
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    QList<TypeMethode> FAbonnes;
};

// The invoker of a remote interface: its event value is a relay of I whose
// calls are repeated on each subscriber by index.
template <class I>
class TObjInvocateurMultipleInterface : public TObjInvocateurMultiple,
                                        public virtual IInvocateurMultiple<Ref<I>>,
                                        public virtual IInvocateurMultipleDeService,
                                        public virtual IAvecInfoServiceInvocable,
                                        public IRecepteurAppels
{
public:
    TObjInvocateurMultipleInterface(const Ref<IInfoServiceInvocable>& ADescription, bool AIgnorerErreurs,
                                    TPileInvocationsMultiples* APile, bool AProprietairePile)
        : TObjInvocateurMultiple(AIgnorerErreurs, APile, AProprietairePile),
          FDescription(ADescription ? ADescription : CreerInfoServiceInvocable<I>())
    {
        FRelais = Nouveau<TRelais<I>>();
        FRelais->DefinirInterface(FDescription);
        FRelais->DefinirRecepteur(this);
    }
    ~TObjInvocateurMultipleInterface() override { Liberer(FRelais); }

    // IInvocateurMultiple<Ref<I>>
    Ref<I> Invocateur() override { return Ref<I>(static_cast<I*>(FRelais)); }
    Cardinal NombreAbonnes() override { return Cardinal(FAbonnes.size()); }
    bool Abonner(const Ref<I>& AAbonne) override { return AbonnerService(Ref<IInterface>(AAbonne)); }
    bool Desabonner(const Ref<I>& AAbonne) override { return DesabonnerService(Ref<IInterface>(AAbonne)); }
    void Suspendre() override { SuspendreDiffusion(); }
    void Reprendre() override { ReprendreDiffusion(); }

    // IInvocateurMultipleDeService
    Ref<IInterface> InvocateurDeService() override { return Ref<IInterface>(static_cast<I*>(FRelais)); }
    bool AbonnerService(const Ref<IInterface>& AAbonne) override
    {
        if (!AAbonne)
            return false;
        for (const Ref<IInterface>& a : std::as_const(FAbonnes))
            if (a.Identite() == AAbonne.Identite())
                return false;
        FAbonnes.append(AAbonne);
        return true;
    }
    bool DesabonnerService(const Ref<IInterface>& AAbonne) override
    {
        for (qsizetype i = 0; i < FAbonnes.size(); ++i)
            if (FAbonnes.at(i).Identite() == AAbonne.Identite()) {
                FAbonnes.removeAt(i);
                return true;
            }
        return false;
    }

    // IAvecInfoServiceInvocable
    Ref<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }

    // IRecepteurAppels
    void RecevoirAppel(Integer AIndice, TypeCadreAppel ACadre) override
    {
        if (Suspensions() != 0)
            return;
        TConcentrateurDInterface* relais = FRelais;
        QList<std::function<void()>> appels;
        for (const Ref<IInterface>& abonne : std::as_const(FAbonnes))
            appels.append([relais, abonne, AIndice, ACadre] { relais->TransmettreAppel(abonne.Get(), AIndice, ACadre); });
        Diffuser(appels);
    }
    IInterface* IdentiteRecepteur() override { return static_cast<IInterface*>(static_cast<TObjetInterfacable*>(this)); }

protected:
    bool ChercherInterface(const TGUID& iid, void** obj) override
    {
        *obj = nullptr;
        if (iid == IInvocateurMultipleDeService::IID)
            return cv_detail::Repondre<IInvocateurMultipleDeService>(this, obj);
        if (iid == IAvecInfoServiceInvocable::IID)
            return cv_detail::Repondre<IAvecInfoServiceInvocable>(this, obj);
        if (TObjInvocateurMultiple::ChercherInterface(iid, obj))
            return true;
        return FRelais->RepondreInterface(iid, obj);
    }

private:
    Ref<IInfoServiceInvocable> FDescription;
    TRelais<I>* FRelais = nullptr;
    QList<Ref<IInterface>> FAbonnes;
};

namespace cv_detail {
template <class T>
struct EstMethode : std::false_type {};
template <class R, class... A>
struct EstMethode<TMethode<R(A...)>> : std::true_type
{
    using Signature = R(A...);
};
template <class T>
struct EstRefInterface : std::false_type {};
template <class I>
struct EstRefInterface<Ref<I>> : std::true_type
{
    using Interface = I;
};

template <class I>
Ref<IInvocateurMultipleDeService> CreerInvocateurMultipleInterface(const Ref<IInfoServiceInvocable>& ADescription,
                                                                   bool AIgnorerErreurs, TPileInvocationsMultiples* APile,
                                                                   bool AProprietairePile)
{
    return NouveauRef<IInvocateurMultipleDeService, TObjInvocateurMultipleInterface<I>>(ADescription, AIgnorerErreurs,
                                                                                     APile, AProprietairePile);
}
} // namespace cv_detail

class TInvocateurMultiple : public TClasseNonInstanciable
{
public:
    // The invoker of event type T: a bound-method type or a reference to a
    // remote interface; nil for any other type. Without a queue, the new
    // invoker makes and owns its own.
    template <class T>
    static Ref<IInvocateurMultiple<T>> CreerPourType(bool AIgnorerErreurs = false, TPileInvocationsMultiples* APile = nullptr,
                                                     bool AProprietairePile = false)
    {
        if constexpr (cv_detail::EstMethode<T>::value) {
            using O = TObjInvocateurMultiplePtrMethode<typename cv_detail::EstMethode<T>::Signature>;
            return NouveauRef<IInvocateurMultiple<T>, O>(AIgnorerErreurs, APile, AProprietairePile);
        } else if constexpr (cv_detail::EstRefInterface<T>::value) {
            using O = TObjInvocateurMultipleInterface<typename cv_detail::EstRefInterface<T>::Interface>;
            return NouveauRef<IInvocateurMultiple<T>, O>(Ref<IInfoServiceInvocable>(), AIgnorerErreurs, APile,
                                                         AProprietairePile);
        } else {
            return nullptr;
        }
    }
};

// Registers interface I (which has an operation list and a relay) in the
// registry of remote interfaces.
template <class I>
void EnregistrerInterfaceDistante()
{
    TypeInterfaceDistante entree;
    entree.Nom = I::TypeInfoInterface()->Nom;
    entree.Guid = I::IID;
    entree.Description = &CreerInfoServiceInvocable<I>;
    entree.CreerRelais = &cv_detail::CreerRelais<I>;
    entree.Executer = &cv_detail::ExecuterParIndice<I>;
    entree.NombreOperations = NombreOperations<I>();
    entree.CreerInvocateurMultiple = &cv_detail::CreerInvocateurMultipleInterface<I>;
    TRegistreInterfacesDistantes::Enregistrer(entree);
}

// ---------------------------------------------------------------------------
// Managers.

class TGestionnaireInvocateursMultiples : public TObject
{
    CV_CLASSE(TGestionnaireInvocateursMultiples, TObject)

    TGestionnaireInvocateursMultiples() = default;

    // The invoker of event type T, made on first request (errors not
    // ignored, its own queue). Invokers of interfaces are shared by GUID.
    template <class T>
    Ref<IInvocateurMultiple<T>> GetInvocateur()
    {
        const std::type_index type(typeid(T));
        const auto it = FDictParTypeInfo.find(type);
        if (it != FDictParTypeInfo.end())
            return Typer<T>(it->second);
        Ref<IInterface> invocateur;
        if constexpr (cv_detail::EstRefInterface<T>::value) {
            const TGUID guid = cv_detail::EstRefInterface<T>::Interface::IID;
            invocateur = FDictParGuid.value(guid);
            if (!invocateur) {
                invocateur = Ref<IInterface>(TInvocateurMultiple::CreerPourType<T>());
                if (!guid.EstVide())
                    FDictParGuid.insert(guid, invocateur);
            }
        } else {
            invocateur = Ref<IInterface>(TInvocateurMultiple::CreerPourType<T>());
        }
        FDictParTypeInfo[type] = invocateur;
        return Typer<T>(invocateur);
    }

    // The invoker of the interface that ADescription describes, made on
    // first request over that description; nil when this program compiled
    // no such interface.
    Ref<IInvocateurMultipleDeService> GetInvocateurDeService(const Ref<IInfoServiceInvocable>& ADescription);

private:
    template <class T>
    static Ref<IInvocateurMultiple<T>> Typer(const Ref<IInterface>& AInvocateur)
    {
        TObject* objet = ObjetDe(AInvocateur.Get());
        return Ref<IInvocateurMultiple<T>>(objet ? dynamic_cast<IInvocateurMultiple<T>*>(objet) : nullptr);
    }

    std::map<std::type_index, Ref<IInterface>> FDictParTypeInfo;
    QHash<TGUID, Ref<IInterface>> FDictParGuid;
};

CV_ENUM(TypeAssocProxyInvocateurMultiple, apiProxyDelencheInvocateur, apiInvocateurDelencheProxy)

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples
{
    CV_CLASSE(TGestionnaireInvocateursMultiplesCS, TGestionnaireInvocateursMultiples)

    TGestionnaireInvocateursMultiplesCS();
    ~TGestionnaireInvocateursMultiplesCS() override;

    bool ProxyRecense(const TGUID& AGuidService) const { return FListeProxies->ProxyRecense(AGuidService); }
    void AjouterProxy(const Ref<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
    TypeTableauProxies TableauProxies(Cardinal ATypeDeClient) const { return FListeProxies->TableauProxies(ATypeDeClient); }
    QByteArray InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode, const QByteArray& AParametres,
                               const QByteArray& ADonneesAnnexes, const Ref<IContexteSerialisation>& AContexte,
                               Integer AAutorisations);
    void ViderListeProxies();
    void AbonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, TypeAssocProxyInvocateurMultiple AAssoc);
    void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);

    TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

private:
    void Associer(const Ref<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
    void Dissocier(const Ref<IProxyServiceInvocable>& AProxy);

    TListeProxiesServicesInvocables* FListeProxies;
};
