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

namespace cv_detail {
// Tag of the lookup of a class's nearest ancestor that declares CV_CLASSE:
// every class that declares it adds a hidden friend (a template, so that
// compilers do not report it unused) taking `Sauf<X>`
// convertible from `Exclure<Y>` for every Y but itself, so that the call
// made for X finds, by the ordinary derived-to-base ranking, the nearest
// declared class strictly above X.
template <class X>
struct Exclure
{
};
template <class X>
struct Sauf
{
    template <class Y>
        requires(!std::is_same_v<X, Y>)
    Sauf(Exclure<Y>)
    {
    }
};
} // namespace cv_detail

class TObject
{
public:
    using ClasseDeclaree_ = TObject;

    TObject() = default;
    // Objects have an identity: they are made with Nouveau and handed
    // around by pointer or reference, never copied.
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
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

    template <class = void>
    friend TObject* CvAncetreDeclare_(TObject*, cv_detail::Sauf<TObject>)
    {
        return nullptr;
    }
};

// Does T itself declare CV_CLASSE? A class that forgets it inherits its
// parent's class reference: its name, its factory and its type information.
template <class T>
concept ClasseDeclaree = std::is_same_v<typename T::ClasseDeclaree_, T>;

namespace cv_detail {
template <class T>
TObject* Fabriquer();

template <class T>
TClasse DecrireClasse(const QString& nom, TClass parent)
{
    TClasse c;
    c.Nom = nom;
    c.Parent = parent;
    c.TailleInstance = sizeof(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        c.Fabrique = &Fabriquer<T>;
    return c;
}

template <class T, class Parent>
constexpr void VerifierParent()
{
    // One message per fault: each check assumes the previous ones hold.
    if constexpr (!std::is_base_of_v<Parent, T>)
        static_assert(std::is_base_of_v<Parent, T>, "CV_CLASSE: the named parent is not a base of the class");
    else if constexpr (!ClasseDeclaree<Parent>)
        static_assert(ClasseDeclaree<Parent>, "CV_CLASSE: the named parent does not declare its own CV_CLASSE");
    else
        static_assert(std::is_same_v<decltype(CvAncetreDeclare_(static_cast<T*>(nullptr), Exclure<T>{})), Parent*>,
                      "CV_CLASSE: the named parent is not the nearest ancestor that declares CV_CLASSE");
}
} // namespace cv_detail

// Inside the body of every class of the model, first:
//   class TMaClasse : public TParent { CV_CLASSE(TMaClasse, TParent) ... };
// Members that follow are public until another access section. The parent
// must be the nearest ancestor that declares CV_CLASSE itself (checked). The
// class is at namespace scope: a class inside a function cannot carry it.
#define CV_CLASSE(Nom, ...) CV_CLASSE_NOMMEE(Nom, QStringLiteral(#Nom), __VA_ARGS__)

// The same for a class template, whose instances need names of their own:
//   template <class T> class TXi : public TXiType<T, TXiCourant>
//   { CV_CLASSE_NOMMEE(TXi, NomClasseGenerique<T>(u"TXi"), TXiCourant) };
// gives "TXi<TypeSalle>". ExpressionNom is a QString, evaluated once; put it
// in parentheses when it holds a comma.
#define CV_CLASSE_NOMMEE(Nom, ExpressionNom, ...)                                                    \
public:                                                                                              \
    using inherited = __VA_ARGS__;                                                                   \
    using ClasseDeclaree_ = Nom;                                                                     \
    static TClass Classe()                                                                           \
    {                                                                                                \
        cv_detail::VerifierParent<Nom, inherited>();                                                 \
        static const TClasse c = cv_detail::DecrireClasse<Nom>(ExpressionNom, inherited::Classe());  \
        return &c;                                                                                   \
    }                                                                                                \
    TClass ClassType() const override { return Nom::Classe(); }                                      \
    template <class = void>                                                                          \
    friend Nom* CvAncetreDeclare_(Nom*, cv_detail::Sauf<Nom>)                                        \
    {                                                                                                \
        return nullptr;                                                                              \
    }                                                                                                \
                                                                                                     \
public:

// The class reference of T where T is named by the caller to register, find
// or rebuild objects by class: T must declare its own CV_CLASSE, else the
// lookup would silently use its parent's class (name, factory, key).
template <class T>
TClass ClasseDe()
{
    static_assert(ClasseDeclaree<T>,
                  "this class is registered, found or rebuilt by its class reference: it must declare its own CV_CLASSE");
    return T::Classe();
}

namespace cv_detail {
template <class T>
QString NomDeType()
{
    if constexpr (requires { T::TypeInfoInterface(); })
        return T::TypeInfoInterface()->Nom;
    else if constexpr (std::is_base_of_v<TObject, T>)
        return ClasseDe<T>()->Nom;
    else
        return TypeInfo<T>()->Nom;
}
} // namespace cv_detail

// "TXi<TypeSalle>": the name of a class template's instance from the names
// of its type arguments (records, enumerations, interfaces, classes).
template <class... Args>
QString NomClasseGenerique(QStringView nom)
{
    QString resultat = nom.toString() + u'<';
    bool premier = true;
    ((resultat += (premier ? QString() : QStringLiteral(",")) + cv_detail::NomDeType<Args>(), premier = false), ...);
    return resultat + u'>';
}

// Makes an object: constructor, Initialiser(), AfterConstruction(). A class
// with a parameterless constructor has a factory that rebuilds it from its
// class reference alone (readers, clones, instanciators): such a class must
// declare its own CV_CLASSE, else it would be rebuilt as its parent.
template <class T, class... A>
T* Nouveau(A&&... args)
{
    static_assert(!(std::is_default_constructible_v<T> && !std::is_abstract_v<T>) || ClasseDeclaree<T>,
                  "a class with a parameterless constructor can be rebuilt by name: it must declare its own CV_CLASSE");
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
    return objet && objet->InheritsFrom(ClasseDe<T>());
}

// Delphi's checked `as` on objects: nullptr stays nullptr, a wrong class
// raises EInvalidCast.
[[noreturn]] void LeverTranstypageIncorrect();
template <class T>
T* Comme(TObject* objet)
{
    if (!objet)
        return nullptr;
    if (!objet->InheritsFrom(ClasseDe<T>()))
        LeverTranstypageIncorrect();
    return static_cast<T*>(objet);
}

template <>
struct TTypeInfoDe<TClass>
{
    static PTypeInfo Get(); // tkClassRef
};
