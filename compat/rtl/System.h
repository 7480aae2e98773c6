#pragma once
// The root of the class model: TObject, class references (TClasse) and the
// object construction and freeing protocol.
//
// Objects are made with Nouveau<T>(...): the constructor runs, then the
// virtual Initialiser() (what a Delphi constructor does through virtual
// calls: C++ does not dispatch virtually during construction), then
// AfterConstruction(). They are freed with Liberer(), which calls
// BeforeDestruction() before the destructor. Never `delete` a TObject.

#include "compat/rtl/Guid.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

#include <type_traits>
#include <utility>

class TObject;
using TClass = const struct TClasse*;

// A class reference: exact Delphi name, parent, factory, type information.
struct TClasse
{
    QString Nom;
    TClass Parent = nullptr;
    TObject* (*Fabrique)() = nullptr; // the virtual parameterless constructor; nullptr when abstract
    std::size_t TailleInstance = 0;

    QString ClassName() const { return Nom; }
    bool InheritsFrom(TClass autre) const;
    PTypeInfo TypeInfo() const;       // tkClass description, made on first use
    TObject* Creer() const;           // Fabrique(), or nullptr
};

class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;

    static TClass Classe();
    virtual TClass ClassType() const { return Classe(); }
    QString ClassName() const { return ClassType()->Nom; }
    bool InheritsFrom(TClass classe) const { return ClassType()->InheritsFrom(classe); }

    // Construction protocol (see Nouveau).
    virtual void Initialiser() {}
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    // The freeing step of Liberer: BeforeDestruction, then the destructor.
    // Interface objects override it to keep their counting sound.
    virtual void DetruireInstance();
};

namespace cv_detail {
template <class T>
TObject* Fabriquer();

template <class T>
TClasse DecrireClasse(const char* nom, TClass parent)
{
    TClasse c;
    c.Nom = QString::fromUtf8(nom);
    c.Parent = parent;
    c.TailleInstance = sizeof(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        c.Fabrique = &Fabriquer<T>;
    return c;
}
} // namespace cv_detail

// Inside the body of every class of the model, first:
//   class TMaClasse : public TParent { CV_CLASSE(TMaClasse, TParent) ... };
// Members that follow are public until another access section.
#define CV_CLASSE(Nom, NomParent)                                                                    \
public:                                                                                              \
    using inherited = NomParent;                                                                     \
    static TClass Classe()                                                                           \
    {                                                                                                \
        static const TClasse c = cv_detail::DecrireClasse<Nom>(#Nom, NomParent::Classe());           \
        return &c;                                                                                   \
    }                                                                                                \
    TClass ClassType() const override { return Nom::Classe(); }                                      \
                                                                                                     \
public:

template <class T, class... A>
T* Nouveau(A&&... args)
{
    T* objet = new T(std::forward<A>(args)...);
    try {
        objet->Initialiser();
    } catch (...) {
        delete objet;
        throw;
    }
    objet->AfterConstruction();
    return objet;
}

namespace cv_detail {
template <class T>
TObject* Fabriquer()
{
    return Nouveau<T>();
}
} // namespace cv_detail

// Frees an object (Delphi Free); nothing for nullptr.
inline void Liberer(TObject* objet)
{
    if (objet)
        objet->DetruireInstance();
}

template <class T>
void FreeAndNil(T*& objet)
{
    T* o = objet;
    objet = nullptr;
    Liberer(o);
}

// Is `objet` an instance of T (or of a descendant)? Delphi's `is`.
template <class T>
bool Est(const TObject* objet)
{
    return objet && objet->InheritsFrom(T::Classe());
}

// Delphi's checked `as` on objects: nullptr stays nullptr, a wrong class
// raises EInvalidCast.
[[noreturn]] void LeverTranstypageIncorrect();
template <class T>
T* Comme(TObject* objet)
{
    if (!objet)
        return nullptr;
    if (!objet->InheritsFrom(T::Classe()))
        LeverTranstypageIncorrect();
    return static_cast<T*>(objet);
}

template <>
struct TTypeInfoDe<TClass>
{
    static PTypeInfo Get(); // tkClassRef
};
