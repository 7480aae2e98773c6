#pragma once
// Interfaces and counted interface references.
//
// An interface is a pure abstract struct with a GUID, deriving *virtually*
// from its parent interface (so that every interface of an object shares one
// IInterface and one implementation of each inherited method):
//
//   struct IResultat : virtual IInterface
//   {
//       CV_INTERFACE(IResultat, IInterface, "{...}")
//       virtual QString GetMessage() = 0;
//   };
//
// CV_INTERFACE gives the interface a protected destructor: an object is
// freed through its class (Liberer, or its last release), never through one
// of its interfaces.
//
// Classes implement interfaces with `public virtual IX` and list them with
// CV_INTERFACES (see ObjetInterfacable.h). Only the listed interfaces are
// found by QueryInterface, not their ancestors.
//
// Ref<I> is the counted reference. The count lives in a block of its own
// (TCompteurObjet) that outlives the object while references remain, so an
// object freed by its owner while references are held leaves them sound:
// releasing them only lowers the count.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Guid.h"
#include "compat/rtl/TypInfo.h"

#include <type_traits>
#include <utility>

class TCompteurObjet;

struct IInterface
{
    static constexpr TGUID IID = GuidDe("{00000000-0000-0000-C000-000000000046}");
    static PTypeInfo TypeInfoInterface();

    // Hands out in *obj a counted pointer of the asked interface (the pointer
    // of that interface type, cast to void*), or nullptr.
    virtual HRESULT QueryInterface(const TGUID& iid, void** obj) = 0;
    // The counting block of the implementing object.
    virtual TCompteurObjet* _Compteur() = 0;

    Integer _AddRef();
    Integer _Release();

protected:
    ~IInterface() = default;
};

namespace cv_detail {
PTypeInfo CreerInfoInterface(const char* nom, const TGUID& guid, PTypeInfo parent);
// Gives the information of interface I the operations of Ref<I> values.
template <class I>
PTypeInfo CompleterInfoInterface(PTypeInfo info);
} // namespace cv_detail

#define CV_INTERFACE(Nom, NomParent, TexteGuid)                                                      \
public:                                                                                              \
    using InterfaceParente = NomParent;                                                              \
    static constexpr TGUID IID = GuidDe(TexteGuid);                                                  \
    static PTypeInfo TypeInfoInterface()                                                             \
    {                                                                                                \
        static PTypeInfo info = cv_detail::CompleterInfoInterface<Nom>(                              \
            cv_detail::CreerInfoInterface(#Nom, IID, NomParent::TypeInfoInterface()));                \
        return info;                                                                                 \
    }                                                                                                \
                                                                                                     \
protected:                                                                                           \
    ~Nom() = default;                                                                                \
                                                                                                     \
public:

// The counting block of an interface object. See TObjetInterfacable for the
// rules it follows.
class TCompteurObjet
{
public:
    Integer AjouterReference();
    Integer LibererReference();

private:
    friend class TObjetInterfacable;
    explicit TCompteurObjet(class TObjetInterfacable* objet) : Objet(objet) {}

    class TObjetInterfacable* Objet;  // nullptr once destroyed
    IInterface* Conteneur = nullptr;  // not counted
    Integer Compte = 0;
    bool DeleguerRecherche = false;
    bool AutoLiberation = false;
    bool Construit = false;
    bool Destruction = false;
};

template <class I>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // From an object or an interface pointer: takes a counted reference.
    template <class T>
        requires std::is_convertible_v<T*, I*>
    Ref(T* p)
    {
        Affecter(static_cast<I*>(p));
    }

    Ref(const Ref& autre) { Affecter(autre.FPtr, autre.FCompteur); }
    Ref(Ref&& autre) noexcept : FPtr(autre.FPtr), FCompteur(autre.FCompteur)
    {
        autre.FPtr = nullptr;
        autre.FCompteur = nullptr;
    }
    template <class J>
        requires std::is_convertible_v<J*, I*>
    Ref(const Ref<J>& autre)
    {
        Affecter(static_cast<I*>(autre.Get()), autre.Compteur());
    }
    ~Ref() { Reset(); }

    Ref& operator=(const Ref& autre)
    {
        if (this != &autre) {
            Ref copie(autre);
            Echanger(copie);
        }
        return *this;
    }
    Ref& operator=(Ref&& autre) noexcept
    {
        Ref copie(std::move(autre));
        Echanger(copie);
        return *this;
    }
    Ref& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    // Takes over a pointer already counted for the caller (QueryInterface's answer).
    static Ref Adopter(I* p)
    {
        Ref r;
        r.FPtr = p;
        r.FCompteur = p ? p->_Compteur() : nullptr;
        return r;
    }

    void Reset()
    {
        TCompteurObjet* c = FCompteur;
        FPtr = nullptr;
        FCompteur = nullptr;
        if (c)
            c->LibererReference();
    }

    I* Get() const { return FPtr; }
    I* operator->() const { return FPtr; }
    I& operator*() const { return *FPtr; }
    explicit operator bool() const { return FPtr != nullptr; }
    TCompteurObjet* Compteur() const { return FCompteur; }

    // Identity of the implementing object (one IInterface per object).
    IInterface* Identite() const { return FPtr ? static_cast<IInterface*>(FPtr) : nullptr; }

    // QueryInterface for J: nil when the object lacks it.
    template <class J>
    Ref<J> Interroger() const
    {
        if (!FPtr)
            return {};
        void* p = nullptr;
        if (static_cast<IInterface*>(FPtr)->QueryInterface(J::IID, &p) != S_OK)
            return {};
        return Ref<J>::Adopter(static_cast<J*>(p));
    }
    // Delphi's `as`: raises EIntfCastError when the object lacks J.
    template <class J>
    Ref<J> Comme() const
    {
        if (!FPtr)
            return {};
        Ref<J> r = Interroger<J>();
        if (!r)
            throw EIntfCastError();
        return r;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.FPtr == b.FPtr; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.FPtr == nullptr; }

private:
    void Affecter(I* p, TCompteurObjet* c = nullptr)
    {
        FPtr = p;
        FCompteur = p ? (c ? c : p->_Compteur()) : nullptr;
        if (FCompteur)
            FCompteur->AjouterReference();
    }
    void Echanger(Ref& autre) noexcept
    {
        std::swap(FPtr, autre.FPtr);
        std::swap(FCompteur, autre.FCompteur);
    }

    I* FPtr = nullptr;
    TCompteurObjet* FCompteur = nullptr;
};

// Delphi's Supports: the interface J of p, or nil.
template <class J, class I>
Ref<J> Supports(I* p)
{
    if (!p)
        return {};
    void* r = nullptr;
    if (static_cast<IInterface*>(p)->QueryInterface(J::IID, &r) != S_OK)
        return {};
    return Ref<J>::Adopter(static_cast<J*>(r));
}
template <class J, class I>
Ref<J> Supports(const Ref<I>& p)
{
    return p.template Interroger<J>();
}
template <class J, class I>
bool Supports(const Ref<I>& p, Ref<J>& resultat)
{
    resultat = p.template Interroger<J>();
    return bool(resultat);
}

namespace cv_detail {
template <class I>
const TOperationsInterface* OperationsInterfaceDe()
{
    static const TOperationsInterface ops{
        [](const void* r) { return static_cast<const Ref<I>*>(r)->Identite(); },
        [](void* r, IInterface* source) {
            Ref<I>& reference = *static_cast<Ref<I>*>(r);
            if constexpr (std::is_same_v<I, IInterface>)
                reference = Ref<IInterface>(source);
            else
                reference = Supports<I>(source);
            return !source || bool(reference);
        },
    };
    return &ops;
}

template <class I>
PTypeInfo CompleterInfoInterface(PTypeInfo info)
{
    // Values of an interface type are always Ref<I>: its information
    // describes them, as the information of QList<E> describes the list.
    auto* i = const_cast<TTypeInfo*>(info);
    i->TailleCpp = sizeof(Ref<I>);
    i->Operations = OperationsDe<Ref<I>>();
    i->OperationsInterface = OperationsInterfaceDe<I>();
    return info;
}
} // namespace cv_detail

template <class I>
struct TTypeInfoDe<Ref<I>>
{
    static PTypeInfo Get() { return I::TypeInfoInterface(); }
};

// The object behind an interface (Delphi's `as TObject`), nullptr when the
// implementation is not a TObject.
TObject* ObjetDe(IInterface* p);
template <class I>
TObject* ObjetDe(const Ref<I>& p)
{
    return ObjetDe(p.Identite());
}

size_t qHash(const TGUID& g, size_t seed) noexcept;
