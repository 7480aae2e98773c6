#pragma once
// Remote interfaces: their operation lists, the descriptions built from
// them, the call frame, and the interface concentrator through which one
// object receives every call of an interface with the operation's index.
//
// Each remote interface lists its operations once, in order, with the names
// of their parameters; the position in the list (after the three methods of
// IInterface, and after the operations of the parent interface) is the
// index that travels in a request:
//
//   struct IServiceCours : virtual IInterface
//   {
//       CV_INTERFACE(IServiceCours, IInterface, "{...}")
//       virtual Integer Creer(Integer ACours, bool AAvecVerif) = 0;               // index 3
//       virtual void Renommer(Integer ACours, QString& ANom, Sortie<bool> AFait) = 0; // index 4
//   };
//   CV_OPERATIONS(IServiceCours,
//                 CV_OP(Creer, "ACours", "AAvecVerif"),
//                 CV_OP(Renommer, "ACours", "ANom", "AFait"))
//
// Parameter kinds: by value (in); `const T&` (const); `T&` (var: in, out,
// by reference); `Sortie<T>` (out); an object pointer `TObjet*` (passed by
// address: in and out, its content travels back); `TTableauOuvertDistant<T>` (a
// constant open array).
//
// A proxy is a TConcentrateur<I> whose overrides hand their arguments to
// Appeler<&I::Methode>(...): the arguments' addresses go into the call frame
// (slot 0 the result, slot i argument i) and Invoquer receives the
// operation's index and the frame. The executing side calls an
// implementation from a frame with AppelerParIndice<I>. Both are compile-time
// templates over member pointers: no code is generated at run time.

#include "core/serialization/ParametresSerialisation.h"
#include "core/serialization/ServiceInvocable.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// An out parameter: the callee writes the caller's variable.
template <class T>
class Sortie
{
public:
    explicit Sortie(T& AVariable) : FVariable(&AVariable) {}
    explicit Sortie(T* AVariable) : FVariable(AVariable) {}

    Sortie& operator=(const T& AValeur)
    {
        *FVariable = AValeur;
        return *this;
    }
    T& operator*() const { return *FVariable; }
    T* operator->() const { return FVariable; }
    T* Adresse() const { return FVariable; }

private:
    T* FVariable;
};

namespace cv_detail {

template <class M>
struct TSignature;
template <class R, class C, class... P>
struct TSignature<R (C::*)(P...)>
{
    using Resultat = R;
    using Classe = C;
    using Parametres = std::tuple<P...>;
    static constexpr std::size_t Nombre = sizeof...(P);
};

// One operation of a list: the method and the names of its parameters.
template <auto M>
struct TOp
{
    static constexpr auto Methode = M;
    using Signature = TSignature<decltype(M)>;
    const char* Nom;
    std::array<const char*, Signature::Nombre> Noms;
};

template <class... Ops>
constexpr bool NomsComplets(const std::tuple<Ops...>& AListe)
{
    bool complet = true;
    std::apply([&](const auto&... op) { ((complet = complet && [&] {
                                              for (const char* n : op.Noms)
                                                  if (!n || !*n)
                                                      return false;
                                              return true;
                                          }()),
                                         ...); },
               AListe);
    return complet;
}

template <class I>
concept AvecOperations = requires { cv_OperationsDe(static_cast<I*>(nullptr)); };

template <class I>
concept AvecParent = requires { typename I::InterfaceParente; };

template <class T>
struct EstSortie : std::false_type {};
template <class T>
struct EstSortie<Sortie<T>> : std::true_type
{
    using Valeur = T;
};

template <class V>
PTypeInfo TypeInfoSiConnu()
{
    if constexpr (EstTableauOuvert<V>::value)
        return TypeInfoSiConnu<typename EstTableauOuvert<V>::Element>();
    else if constexpr (EstObjet<V>)
        return ClasseDe<std::remove_cv_t<std::remove_pointer_t<V>>>()->TypeInfo();
    else if constexpr (requires { cv_TypeInfoDe(static_cast<V*>(nullptr)); } || requires { TTypeInfoDe<V>::Get(); })
        return TypeInfo<V>();
    else
        return nullptr;
}

// What a declared parameter type P makes of a parameter: its flags, the
// address that goes into the frame, and the argument taken back from it.
template <class P>
struct TParametre
{
    using Valeur = std::remove_cv_t<P>;
    static TypeDrapeauxParametre Drapeaux()
    {
        if constexpr (EstObjet<Valeur>)
            return {TypeDrapeauParametre::pfAddress};
        else if constexpr (EstTableauOuvert<Valeur>::value)
            return {TypeDrapeauParametre::pfConst, TypeDrapeauParametre::pfArray};
        else
            return {};
    }
    static void* Adresse(const Valeur& AArgument) { return const_cast<Valeur*>(&AArgument); }
    static Valeur& Argument(void* AEmplacement) { return *static_cast<Valeur*>(AEmplacement); }
};

template <class T>
struct TParametre<T&>
{
    using Valeur = T;
    static TypeDrapeauxParametre Drapeaux() { return {TypeDrapeauParametre::pfVar}; }
    static void* Adresse(T& AArgument) { return &AArgument; }
    static T& Argument(void* AEmplacement) { return *static_cast<T*>(AEmplacement); }
};

template <class T>
struct TParametre<const T&>
{
    using Valeur = T;
    static TypeDrapeauxParametre Drapeaux()
    {
        if constexpr (EstTableauOuvert<T>::value)
            return {TypeDrapeauParametre::pfConst, TypeDrapeauParametre::pfArray};
        else
            return {TypeDrapeauParametre::pfConst};
    }
    static void* Adresse(const T& AArgument) { return const_cast<T*>(&AArgument); }
    static const T& Argument(void* AEmplacement) { return *static_cast<const T*>(AEmplacement); }
};

template <class T>
struct TParametre<Sortie<T>>
{
    using Valeur = T;
    static TypeDrapeauxParametre Drapeaux() { return {TypeDrapeauParametre::pfOut}; }
    static void* Adresse(const Sortie<T>& AArgument) { return AArgument.Adresse(); }
    static Sortie<T> Argument(void* AEmplacement) { return Sortie<T>(static_cast<T*>(AEmplacement)); }
};

template <class V>
TDescriptionParametre DecrireParametre(const char* ANom, const TypeDrapeauxParametre& ADrapeaux)
{
    TDescriptionParametre description;
    description.Nom = QString::fromUtf8(ANom);
    description.Drapeaux = ADrapeaux;
    description.Type = TypeInfoSiConnu<V>();
    description.Fabrique = &SerialisateurPour<V>;
    return description;
}

template <auto M>
TDescriptionMethode DecrireMethode(const TOp<M>& AOp)
{
    using S = TSignature<decltype(M)>;
    TDescriptionMethode description;
    description.Nom = QString::fromUtf8(AOp.Nom);
    if constexpr (!std::is_void_v<typename S::Resultat>) {
        description.AvecResultat = true;
        description.Resultat = DecrireParametre<typename S::Resultat>("Result", {TypeDrapeauParametre::pfOut});
    }
    [&]<std::size_t... k>(std::index_sequence<k...>) {
        (description.Parametres.append(
             DecrireParametre<typename TParametre<std::tuple_element_t<k, typename S::Parametres>>::Valeur>(
                 AOp.Noms[k], TParametre<std::tuple_element_t<k, typename S::Parametres>>::Drapeaux())),
         ...);
    }(std::make_index_sequence<S::Nombre>{});
    return description;
}

// One call of method M on ACible with the arguments of the frame.
template <class I, auto M>
void Executer(I* ACible, TypeCadreAppel ACadre)
{
    using S = TSignature<decltype(M)>;
    using R = typename S::Resultat;
    [&]<std::size_t... k>(std::index_sequence<k...>) {
        if constexpr (std::is_void_v<R>) {
            (ACible->*M)(TParametre<std::tuple_element_t<k, typename S::Parametres>>::Argument(ACadre[k + 1])...);
        } else {
            R resultat = (ACible->*M)(TParametre<std::tuple_element_t<k, typename S::Parametres>>::Argument(ACadre[k + 1])...);
            if (ACadre[0])
                *static_cast<R*>(ACadre[0]) = std::move(resultat);
        }
    }(std::make_index_sequence<S::Nombre>{});
}

template <auto M, class Liste>
struct TPositionOp;
template <auto M, class... Ops>
struct TPositionOp<M, std::tuple<Ops...>>
{
    static constexpr int Valeur = [] {
        int position = -1;
        int i = 0;
        ((position = (position < 0 && std::is_same_v<Ops, TOp<M>>) ? i : position, ++i), ...);
        return position;
    }();
};

} // namespace cv_detail

// The operation list of an interface, at namespace scope after it.
#define CV_OPERATIONS(Interface, ...)                                                                \
    struct cv_Operations_##Interface                                                                 \
    {                                                                                                \
        using TypeInterface = Interface;                                                             \
        static constexpr auto Liste = std::make_tuple(__VA_ARGS__);                                 \
    };                                                                                               \
    static_assert(::cv_detail::NomsComplets(cv_Operations_##Interface::Liste),                       \
                  "every parameter of an operation of " #Interface                                   \
                  " must be named, one name per parameter of its signature");                        \
    [[maybe_unused]] inline constexpr cv_Operations_##Interface cv_OperationsDe(Interface*) { return {}; }

#define CV_OP(Methode, ...) ::cv_detail::TOp<&TypeInterface::Methode>{#Methode, {__VA_ARGS__}}

// The operations of I in slot order after the three of IInterface: those of
// its parent interfaces first.
template <class I>
constexpr auto ListeOperations()
{
    constexpr auto propres = decltype(cv_OperationsDe(static_cast<I*>(nullptr)))::Liste;
    if constexpr (cv_detail::AvecParent<I>) {
        using Parent = typename I::InterfaceParente;
        if constexpr (cv_detail::AvecOperations<Parent>)
            return std::tuple_cat(ListeOperations<Parent>(), propres);
        else
            return propres;
    } else {
        return propres;
    }
}

// The number of operations of I, the three of IInterface included.
template <class I>
constexpr Integer NombreOperations()
{
    return 3 + Integer(std::tuple_size_v<decltype(ListeOperations<I>())>);
}

// The index that travels for method M of I.
template <class I, auto M>
constexpr Integer IndiceOperation()
{
    constexpr int position = cv_detail::TPositionOp<M, decltype(ListeOperations<I>())>::Valeur;
    static_assert(position >= 0, "the method is not in the interface's operation list (CV_OPERATIONS)");
    return 3 + position;
}

// What the description of I is built from.
template <class I>
TDescriptionInterface DescriptionInterface()
{
    TDescriptionInterface description;
    const PTypeInfo info = I::TypeInfoInterface();
    description.Nom = info->Nom;
    description.Guid = I::IID;
    std::apply([&](const auto&... op) { (description.Methodes.append(cv_detail::DecrireMethode(op)), ...); },
               ListeOperations<I>());
    return description;
}

// The description of I, built from its operation list.
template <class I>
Ref<IInfoServiceInvocable> CreerInfoServiceInvocable()
{
    return NouveauRef<IInfoServiceInvocable, TInfoServiceInvocableAuto>(DescriptionInterface<I>());
}

// Calls operation AIndice of ACible with the arguments of ACadre (the
// result, when there is one, into slot 0). An index that is not one of I's
// operations raises ERangeError.
template <class I>
void AppelerParIndice(I* ACible, Integer AIndice, TypeCadreAppel ACadre)
{
    using Liste = decltype(ListeOperations<I>());
    using TFonction = void (*)(I*, TypeCadreAppel);
    static constexpr auto table = []<std::size_t... k>(std::index_sequence<k...>) {
        return std::array<TFonction, sizeof...(k)>{&cv_detail::Executer<I, std::tuple_element_t<k, Liste>::Methode>...};
    }(std::make_index_sequence<std::tuple_size_v<Liste>>{});
    if (AIndice < 3 || AIndice >= NombreOperations<I>())
        throw ERangeError();
    table[std::size_t(AIndice - 3)](ACible, ACadre);
}

// ---------------------------------------------------------------------------
// The interface concentrator.

class TConcentrateurDInterface : public TObjetInterfacable
{
    CV_CLASSE(TConcentrateurDInterface, TObjetInterfacable)

    explicit TConcentrateurDInterface(TLiberation ALiberation = TLiberation::ALaDerniereReference) : TObjetInterfacable(ALiberation) {}

    // Keeps the description of the interface that the object implements.
    void DefinirInterface(const Ref<IInfoServiceInvocable>& ADescription) { FDescription = ADescription; }
    const Ref<IInfoServiceInvocable>& GetDescription() const { return FDescription; }
    // A counted reference to the implemented interface; nil before
    // DefinirInterface or when the object implements no such interface.
    Ref<IInterface> GetInterfaceConcentree();

    // Every call through the interface. Operations 0 to 2 are the object's
    // own QueryInterface (slot 1 the GUID, slot 2 the out pointer, the
    // HRESULT into slot 0), _AddRef and _Release (their count into slot 0);
    // the others do nothing here: derived concentrators handle them.
    virtual Integer Invoquer(Integer ANumeroMethode, TypeCadreAppel ACadre);
    // Calls operation ANumeroMethode of ACible, an interface of the
    // described type, with the arguments of the frame.
    void TransmettreAppel(IInterface* ACible, Integer ANumeroMethode, TypeCadreAppel ACadre);

protected:
    // Inherited lookup first; then the described GUID gives the implemented
    // interface.
    bool ChercherInterface(const TGUID& iid, void** obj) override;
    // The implemented interface of that GUID (not counted); nullptr when none.
    virtual void* PointeurInterfaceConcentree(const TGUID&) { return nullptr; }
    // Calls operation ANumeroMethode (3 on) of ACible.
    virtual void AppelerCible(IInterface* ACible, Integer ANumeroMethode, TypeCadreAppel ACadre);

private:
    Ref<IInfoServiceInvocable> FDescription;
};

// The concentrator of interface I: a proxy derives from it and implements
// I's methods with Appeler.
template <class I>
class TConcentrateur : public TConcentrateurDInterface, public virtual I
{
    CV_CLASSE_NOMMEE(TConcentrateur, NomClasseGenerique<I>(u"TConcentrateur"), TConcentrateurDInterface)
    explicit TConcentrateur(TLiberation ALiberation = TLiberation::ALaDerniereReference) : TConcentrateurDInterface(ALiberation) {}

    Ref<I> GetInterface() { return Ref<I>(static_cast<I*>(this)); }

protected:
    // Puts the arguments' addresses into a frame and hands it to Invoquer
    // with M's index; answers what Invoquer left in the result slot.
    template <auto M, class... A>
    typename cv_detail::TSignature<decltype(M)>::Resultat Appeler(A&&... AArguments)
    {
        using S = cv_detail::TSignature<decltype(M)>;
        using R = typename S::Resultat;
        static_assert(sizeof...(A) == S::Nombre, "wrong number of arguments");
        constexpr Integer indice = IndiceOperation<I, M>();
        std::array<void*, S::Nombre + 1> cadre{};
        [&]<std::size_t... k>(std::index_sequence<k...>) {
            ((cadre[k + 1] = cv_detail::TParametre<std::tuple_element_t<k, typename S::Parametres>>::Adresse(AArguments)), ...);
        }(std::make_index_sequence<S::Nombre>{});
        if constexpr (std::is_void_v<R>) {
            Invoquer(indice, cadre.data());
        } else {
            R resultat{};
            cadre[0] = &resultat;
            Invoquer(indice, cadre.data());
            return resultat;
        }
    }

    void* PointeurInterfaceConcentree(const TGUID& AGuid) override
    {
        return AGuid == I::IID ? static_cast<void*>(static_cast<I*>(this)) : nullptr;
    }

    void AppelerCible(IInterface* ACible, Integer ANumeroMethode, TypeCadreAppel ACadre) override
    {
        Ref<I> cible = Supports<I>(ACible);
        if (!cible)
            throw EIntfCastError();
        AppelerParIndice<I>(cible.Get(), ANumeroMethode, ACadre);
    }
};
