#pragma once
// Relays: objects that present a remote interface and hand every call of it,
// as the operation's index and the call frame, to one receiver (a proxy that
// sends it to a peer, a multicast invoker that repeats it to its
// subscribers). Each interface that travels or is broadcast declares its
// relay once, after its operation list, one line per operation with its
// number of parameters:
//
//   CV_RELAIS(IAbonneInterlocuteur)
//       CV_RELAYER(SurConnexion, 1)
//       CV_RELAYER(SurTrace, 1)
//   CV_FIN_RELAIS
//
// A wrong count or a forgotten operation does not compile (the override
// does not match, or the relay stays abstract).
//
// The registry of remote interfaces maps a service GUID to what this program
// compiled for it: its description, its relay and the call of an operation
// by index on an implementation. It is filled at module start-up
// (EnregistrerInterfaceDistante<I>()); a proxy received from a peer is bound
// through it to the compiled interface of its GUID.

#include "core/serialization/Concentrateur.h"

#include <QHash>
#include <QString>

#include <tuple>

// Who receives the calls of a relay. It is the relay's container: the
// relay's references count it.
class IRecepteurAppels
{
public:
    // The operation's index (3 on) and the frame of the call.
    virtual void RecevoirAppel(Integer AIndice, TypeCadreAppel ACadre) = 0;
    // The identity that the relay's references count.
    virtual IInterface* IdentiteRecepteur() = 0;

protected:
    ~IRecepteurAppels() = default;
};

// A relay as its receiver sees it, whatever the interface.
class TRelaisAppels
{
public:
    // The receiver becomes the relay's container: it counts the relay's
    // references and answers its lookups.
    virtual void DefinirRecepteur(IRecepteurAppels* ARecepteur) = 0;
    // The relayed interface when AGuid is its GUID (one counted reference).
    virtual bool RepondreInterface(const TGUID& AGuid, void** AObjet) = 0;
    // Calls operation AIndice of ACible, an object that answers the relayed
    // interface, with the frame.
    virtual void Transmettre(IInterface* ACible, Integer AIndice, TypeCadreAppel ACadre) = 0;
    virtual TConcentrateurDInterface* Concentrateur() = 0;

protected:
    ~TRelaisAppels() = default;
};

// The common part of every relay of interface I.
template <class I>
class TConcentrateurRelais : public TConcentrateur<I>, public TRelaisAppels
{
    CV_CLASSE_NOMMEE(TConcentrateurRelais, NomClasseGenerique<I>(u"TConcentrateurRelais"), TConcentrateur<I>)
    using TypeInterface = I;

    // Owned by the receiver, counted through it.
    TConcentrateurRelais() : TConcentrateur<I>(TLiberation::ParLeProprietaire) {}

    void DefinirRecepteur(IRecepteurAppels* ARecepteur) override
    {
        FRecepteur = ARecepteur;
        if (ARecepteur)
            this->SetConteneur(ARecepteur->IdentiteRecepteur(), true);
    }
    bool RepondreInterface(const TGUID& AGuid, void** AObjet) override
    {
        if (AGuid != I::IID || !this->GetDescription())
            return false;
        static_cast<IInterface*>(static_cast<I*>(this))->_AddRef();
        *AObjet = static_cast<I*>(this);
        return true;
    }
    void Transmettre(IInterface* ACible, Integer AIndice, TypeCadreAppel ACadre) override
    {
        this->TransmettreAppel(ACible, AIndice, ACadre);
    }
    TConcentrateurDInterface* Concentrateur() override { return this; }

    Integer Invoquer(Integer ANumeroMethode, TypeCadreAppel ACadre) override
    {
        if (ANumeroMethode < 3 || !FRecepteur)
            return TConcentrateur<I>::Invoquer(ANumeroMethode, ACadre);
        // The receiver lives at least as long as the call.
        Ref<IInterface> tenu(FRecepteur->IdentiteRecepteur());
        FRecepteur->RecevoirAppel(ANumeroMethode, ACadre);
        return 0;
    }

private:
    IRecepteurAppels* FRecepteur = nullptr;
};

// Specialised for each interface by CV_RELAIS.
template <class I>
class TRelais;

template <class I>
concept AvecRelais = requires { sizeof(TRelais<I>); };

#define CV_RELAIS_SIG_(M) ::cv_detail::TSignature<decltype(&TypeInterface::M)>
#define CV_RELAIS_P_(M, k) std::tuple_element_t<k, typename CV_RELAIS_SIG_(M)::Parametres>
#define CV_RELAIS_DEBUT_(M, ...) typename CV_RELAIS_SIG_(M)::Resultat M(__VA_ARGS__) override
#define CV_RELAIS_APPEL_(M, ...) return this->template Appeler<&TypeInterface::M>(__VA_ARGS__);

#define CV_RELAYER_0(M) \
    CV_RELAIS_DEBUT_(M) { CV_RELAIS_APPEL_(M) }
#define CV_RELAYER_1(M) \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0) { CV_RELAIS_APPEL_(M, a0) }
#define CV_RELAYER_2(M) \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1) { CV_RELAIS_APPEL_(M, a0, a1) }
#define CV_RELAYER_3(M)                                                                     \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2) \
    {                                                                                       \
        CV_RELAIS_APPEL_(M, a0, a1, a2)                                                     \
    }
#define CV_RELAYER_4(M)                                                                      \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3)                                                  \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3)                                                  \
    }
#define CV_RELAYER_5(M)                                                                      \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3, CV_RELAIS_P_(M, 4) a4)                           \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3, a4)                                              \
    }
#define CV_RELAYER_6(M)                                                                      \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3, CV_RELAIS_P_(M, 4) a4, CV_RELAIS_P_(M, 5) a5)    \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3, a4, a5)                                          \
    }

#define CV_RELAYER_7(M)                                                                      \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3, CV_RELAIS_P_(M, 4) a4, CV_RELAIS_P_(M, 5) a5,    \
                     CV_RELAIS_P_(M, 6) a6)                                                  \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3, a4, a5, a6)                                      \
    }
#define CV_RELAYER_8(M)                                                                      \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3, CV_RELAIS_P_(M, 4) a4, CV_RELAIS_P_(M, 5) a5,    \
                     CV_RELAIS_P_(M, 6) a6, CV_RELAIS_P_(M, 7) a7)                           \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3, a4, a5, a6, a7)                                  \
    }
#define CV_RELAYER_9(M)                                                                      \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3, CV_RELAIS_P_(M, 4) a4, CV_RELAIS_P_(M, 5) a5,    \
                     CV_RELAIS_P_(M, 6) a6, CV_RELAIS_P_(M, 7) a7, CV_RELAIS_P_(M, 8) a8)    \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3, a4, a5, a6, a7, a8)                              \
    }
#define CV_RELAYER_10(M)                                                                     \
    CV_RELAIS_DEBUT_(M, CV_RELAIS_P_(M, 0) a0, CV_RELAIS_P_(M, 1) a1, CV_RELAIS_P_(M, 2) a2, \
                     CV_RELAIS_P_(M, 3) a3, CV_RELAIS_P_(M, 4) a4, CV_RELAIS_P_(M, 5) a5,    \
                     CV_RELAIS_P_(M, 6) a6, CV_RELAIS_P_(M, 7) a7, CV_RELAIS_P_(M, 8) a8,    \
                     CV_RELAIS_P_(M, 9) a9)                                                  \
    {                                                                                        \
        CV_RELAIS_APPEL_(M, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9)                          \
    }

#define CV_RELAIS(Interface)                                                   \
    template <>                                                                \
    class TRelais<Interface> : public TConcentrateurRelais<Interface>          \
    {                                                                          \
        CV_CLASSE_NOMMEE(TRelais, NomClasseGenerique<Interface>(u"TRelais"),   \
                         TConcentrateurRelais<Interface>)                      \
        using TypeInterface = Interface;                                       \
        TRelais() = default;

#define CV_RELAYER(Methode, NombreParametres) CV_RELAYER_##NombreParametres(Methode)

#define CV_FIN_RELAIS \
    }                 \
    ;

// ---------------------------------------------------------------------------
// The registry of remote interfaces.

class TPileInvocationsMultiples;
struct IInvocateurMultipleDeService;

struct TypeInterfaceDistante
{
    QString Nom;
    TGUID Guid;
    // The description compiled from the operation list.
    Ref<IInfoServiceInvocable> (*Description)() = nullptr;
    // A new relay of the interface (owned by whoever receives its calls:
    // Liberer(relais->Concentrateur())).
    TRelaisAppels* (*CreerRelais)() = nullptr;
    // Calls operation AIndice of AImplementation (which must answer the
    // interface) with the frame.
    void (*Executer)(IInterface* AImplementation, Integer AIndice, TypeCadreAppel ACadre) = nullptr;
    Integer NombreOperations = 0;
    // A multicast invoker of the interface.
    Ref<IInvocateurMultipleDeService> (*CreerInvocateurMultiple)(const Ref<IInfoServiceInvocable>& ADescription,
                                                                bool AIgnorerErreurs, TPileInvocationsMultiples* APile,
                                                                bool AProprietairePile) = nullptr;
};

class TRegistreInterfacesDistantes : public TClasseFinalisable
{
public:
    // Replaces any entry of the same GUID.
    static void Enregistrer(const TypeInterfaceDistante& AInterface);
    // nullptr when the GUID has no compiled interface.
    static const TypeInterfaceDistante* Chercher(const TGUID& AGuid);
    static void Finaliser();
};

namespace cv_detail {
template <class I>
TRelaisAppels* CreerRelais()
{
    auto* relais = Nouveau<TRelais<I>>();
    relais->DefinirInterface(CreerInfoServiceInvocable<I>());
    return relais;
}

template <class I>
void ExecuterParIndice(IInterface* AImplementation, Integer AIndice, TypeCadreAppel ACadre)
{
    Ref<I> cible = Supports<I>(AImplementation);
    if (!cible)
        throw EIntfCastError();
    AppelerParIndice<I>(cible.Get(), AIndice, ACadre);
}

// Defined with the multicast invokers.
template <class I>
Ref<IInvocateurMultipleDeService> CreerInvocateurMultipleInterface(const Ref<IInfoServiceInvocable>& ADescription,
                                                                   bool AIgnorerErreurs, TPileInvocationsMultiples* APile,
                                                                   bool AProprietairePile);
} // namespace cv_detail

// Whether a description received from a peer matches the compiled one: the
// same operations, with the same names, and the same parameters (names and
// modes) at each index. AMotif tells the first difference.
bool DescriptionConforme(IInfoServiceInvocable* ARecue, IInfoServiceInvocable* ACompilee, QString* AMotif = nullptr);
