#pragma once
// Interface objects: reference counting chosen per instance, aggregation
// under a container, guarded construction and destruction; extensible
// objects; classes used only through class-level operations, and the
// finalisation of process-wide singletons at program end.

#include "core/object/Interfaces.h"

#include "compat/rtl/System.h"

#include <QHash>
#include <QList>

struct IAvecConteneur : virtual IInterface
{
    CV_INTERFACE(IAvecConteneur, IInterface, "{9F05F894-1D75-4419-9290-49726A62FAA8}")
    virtual Ref<IInterface> GetConteneur() = 0;
    virtual bool SetConteneur(IInterface* conteneur, bool deleguerRecherche) = 0;
};

namespace cv_detail {
// Hands out `p` as the answer of a lookup: one counted reference.
template <class I>
bool Repondre(I* p, void** obj)
{
    static_cast<IInterface*>(p)->_AddRef();
    *obj = p;
    return true;
}

template <class C, class... Is>
bool ChercherDans(C* objet, const TGUID& iid, void** obj)
{
    return ((iid == Is::IID && Repondre<Is>(static_cast<Is*>(objet), obj)) || ...);
}
} // namespace cv_detail

// In the body of a class that implements interfaces, after CV_CLASSE:
//   CV_INTERFACES(TMaClasse, IResultat, IErreur)
// Only the listed interfaces are answered by this class's own lookup; the
// parent's lookup follows.
#define CV_INTERFACES(Nom, ...)                                                                      \
protected:                                                                                           \
    bool ChercherInterface(const TGUID& iid, void** obj) override                                    \
    {                                                                                                \
        *obj = nullptr;                                                                              \
        if (cv_detail::ChercherDans<Nom, __VA_ARGS__>(this, iid, obj))                              \
            return true;                                                                             \
        return inherited::ChercherInterface(iid, obj);                                               \
    }                                                                                                \
                                                                                                     \
public:

// Who frees an interface object: itself at the release of its last counted
// reference, or its owner (a table, a container, a singleton), references
// then only lowering the count.
enum class TLiberation
{
    ALaDerniereReference,
    ParLeProprietaire,
};

class TObjetInterfacable : public TObject, public virtual IAvecConteneur
{
    CV_CLASSE(TObjetInterfacable, TObject)

    explicit TObjetInterfacable(TLiberation ALiberation);
    ~TObjetInterfacable() override;
    TObjetInterfacable(const TObjetInterfacable&) = delete;
    TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

    HRESULT QueryInterface(const TGUID& iid, void** obj) override;
    TCompteurObjet* _Compteur() override { return FCompteur; }
    Integer _AddRef() { return FCompteur->AjouterReference(); }
    Integer _Release() { return FCompteur->LibererReference(); }

    Ref<IInterface> GetConteneur() override;
    bool SetConteneur(IInterface* conteneur, bool deleguerRecherche) override;

    // Frees now when possible (constructed, no container, count 0), else at
    // the last release.
    void LibererSiPossible();

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // State, for diagnostics and tests.
    Integer CompteReferences() const { return FCompteur->Compte; }
    bool AutoLiberation() const { return FCompteur->AutoLiberation; }
    bool EstConstruit() const { return FCompteur->Construit; }
    bool EnDestruction() const { return FCompteur->Destruction; }

protected:
    // The object's own lookup among the interfaces its class declares.
    virtual bool ChercherInterface(const TGUID& iid, void** obj);

private:
    friend class TCompteurObjet;
    TCompteurObjet* FCompteur;
};

struct IInterfaceExtensible : virtual IInterface
{
    CV_INTERFACE(IInterfaceExtensible, IInterface, "{E9500582-8844-43F5-AF12-3923B0E5892D}")
    virtual bool AjouterExtension(const TGUID& iid, IAvecConteneur* extension) = 0;
};

// An object to which extensions attach under an interface GUID; the object
// and its extensions answer QueryInterface as one object.
class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible
{
    CV_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)

    explicit TObjetInterfacableExtensible(TLiberation ALiberation) : TObjetInterfacable(ALiberation) {}
    ~TObjetInterfacableExtensible() override;

    bool AjouterExtension(const TGUID& iid, IAvecConteneur* extension) override;

protected:
    // Own interfaces, then the extensions by exact GUID.
    bool ChercherInterface(const TGUID& iid, void** obj) override;

private:
    // GUID -> the extension's pointer for that GUID (not counted) and the
    // extension itself, through which it is counted.
    struct TExtension
    {
        void* Pointeur;
        IInterface* Identite;
    };
    QHash<TGUID, TExtension>* FExtensions = nullptr;
};

// Classes used only through class-level operations; never instantiated.
class TClasseNonInstanciable
{
public:
    TClasseNonInstanciable() = delete;
};

// Process-wide singletons derive from it and register their class-level
// finaliser when they create their state:
//   TClasseFinalisable::Enregistrer<TSingletonX>();   // calls TSingletonX::Finaliser at the end
class TClasseFinalisable : public TClasseNonInstanciable
{
public:
    using TFinaliseur = void (*)();

    template <class C>
    static void Enregistrer()
    {
        EnregistrerFinaliseur(&C::Finaliser);
    }
    static void EnregistrerFinaliseur(TFinaliseur finaliseur);
    // Number of classes waiting for finalisation.
    static int NombreEnregistres();
};

// Runs the registered finalisers, last registered first. A finaliser that
// raises does not stop the others; finalisers that keep registering new
// classes are cut off after more than 100 such rounds.
void FinaliserClasses();

// `Ref<I> x(Nouveau<T>(...))` in one step: the object is made as Nouveau
// makes it and handed out as a counted reference of interface I (or of the
// class itself: NouveauRef<TMaClasse>(...)).
template <class I, class T = I, class... A>
    requires std::is_convertible_v<T*, I*>
Ref<I> NouveauRef(A&&... args)
{
    return Ref<I>(Nouveau<T>(std::forward<A>(args)...));
}
