#pragma once
// Run-time type information in the shape the serialization and the
// comparers expect of the Delphi run-time: a kind, a name and, per kind,
// widths, bounds, value names and fields, with Delphi's stored sizes.
// C++ sizeof never stands in for a stored size.

#include "compat/rtl/Guid.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <type_traits>
#include <vector>

class TDateTime;
struct TClasse;
struct IInterface;

enum TTypeKind : quint8 {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass,
    tkMethod, tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface,
    tkInt64, tkDynArray, tkUString, tkClassRef, tkPointer, tkProcedure
};
QString NomTypeKind(TTypeKind kind); // "tkInteger", ...

enum TOrdType : quint8 { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : quint8 { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

// One field of a record: its C++ place and its Delphi place.
struct TChampEnregistrement
{
    const char* Nom = nullptr;
    PTypeInfo Type = nullptr;
    std::size_t OffsetCpp = 0;
    int OffsetDelphi = 0;
};

// Operations on a value of the described C++ type, for generic code.
struct TOperationsValeur
{
    void (*Construire)(void*) = nullptr;          // default value in place
    void (*Detruire)(void*) = nullptr;
    void (*Copier)(void* dest, const void* src) = nullptr;
    bool (*Egal)(const void*, const void*) = nullptr;
};

// tkDynArray: how the C++ container holding a dynamic array is sized and
// walked, so that code holding only the type information reaches the
// elements (nullptr for a container without addressable elements).
struct TOperationsTableauDynamique
{
    qsizetype (*Longueur)(const void* tableau) = nullptr;
    // New elements take their type's empty value (zero for numbers).
    void (*Redimensionner)(void* tableau, qsizetype longueur) = nullptr;
    const void* (*Element)(const void* tableau, qsizetype index) = nullptr;
    void* (*ElementModifiable)(void* tableau, qsizetype index) = nullptr;
    // Another value shares the storage (implicitly shared containers):
    // writing an element through ElementModifiable would detach it.
    bool (*EstPartage)(const void* tableau) = nullptr;
};

// tkInterface: how a typed interface reference meets IInterface. The
// pointer of a typed interface is not the pointer of its IInterface, so
// only these know how to pass from one to the other.
struct TOperationsInterface
{
    // The IInterface of the reference, not counted; nullptr for nil.
    IInterface* (*VersInterface)(const void* reference) = nullptr;
    // Stores (counted) the described interface of ASource; nil for nil.
    // False, storing nil, when ASource does not answer it.
    bool (*DepuisInterface)(void* reference, IInterface* ASource) = nullptr;
};

struct TTypeInfo
{
    TTypeKind Kind = tkUnknown;
    QString Nom;
    int TailleDelphi = 0;        // stored size in the Delphi layout
    int AlignementDelphi = 1;
    std::size_t TailleCpp = 0;
    TOperationsValeur Operations;

    // Ordinals (tkInteger, tkChar, tkWChar, tkEnumeration) and tkInt64.
    TOrdType OrdType = otSLong;
    Int64 MinValue = 0;
    Int64 MaxValue = 0;
    QStringList NomsValeurs;     // enumerations: names from MinValue to MaxValue

    // tkFloat.
    TFloatType FloatType = ftDouble;

    // tkSet: the base ordinal type (bounds give the stored byte count).
    PTypeInfo CompType = nullptr;

    // tkRecord.
    std::vector<TChampEnregistrement> Champs;

    // tkDynArray and tkArray: element type; tkArray also the element count.
    PTypeInfo ElemType = nullptr;
    int NbElements = 0;
    const TOperationsTableauDynamique* OperationsTableau = nullptr; // tkDynArray only
    PTypeInfo IndexType = nullptr; // tkArray indexed by an enumeration: its type, else nullptr (positions from 0)

    // tkClass / tkClassRef.
    const TClasse* Classe = nullptr;

    // tkInterface.
    TGUID Guid;
    PTypeInfo IntfParent = nullptr;
    const TOperationsInterface* OperationsInterface = nullptr;

    // Enumeration helpers.
    QString NomValeur(Int64 valeur) const;   // empty outside the bounds
    int ValeurDeNom(const QString& nom) const; // -1 when unknown (case ignored)
    // Stored byte count of a set of this ordinal type:
    // ((Max and not 7) - (Min and not 7)) div 8 + 1.
    int TailleEnsemble() const;
};

// Stored byte count of a set whose base type has these bounds.
constexpr int TailleEnsembleDelphi(int min, int max)
{
    return ((max & ~7) - (min & ~7)) / 8 + 1;
}

// Delphi layout of a record from its fields (aligned, {$A8}); fills
// OffsetDelphi, TailleDelphi and AlignementDelphi.
void CalculerDispositionDelphi(TTypeInfo& info, bool packed = false);

// ---------------------------------------------------------------------------
// TypeInfo<T>(): the description of a C++ type.

template <class T>
struct TTypeInfoDe; // specialised below and by the declaration macros

namespace cv_detail {
template <class T>
TOperationsValeur OperationsDe()
{
    TOperationsValeur ops;
    if constexpr (std::is_default_constructible_v<T>)
        ops.Construire = [](void* p) { new (p) T(); };
    ops.Detruire = [](void* p) { static_cast<T*>(p)->~T(); };
    if constexpr (std::is_copy_assignable_v<T>)
        ops.Copier = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    if constexpr (requires(const T& a, const T& b) { { a == b } -> std::convertible_to<bool>; })
        ops.Egal = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
    return ops;
}

template <class T>
const TTypeInfo* CreerInfoOrdinal(TTypeKind kind, const char* nom, TOrdType ot, Int64 min, Int64 max, int taille)
{
    auto* info = new TTypeInfo;
    info->Kind = kind;
    info->Nom = QString::fromUtf8(nom);
    info->OrdType = ot;
    info->MinValue = min;
    info->MaxValue = max;
    info->TailleDelphi = taille;
    info->AlignementDelphi = taille;
    info->TailleCpp = sizeof(T);
    info->Operations = OperationsDe<T>();
    return info;
}
} // namespace cv_detail

template <class T>
PTypeInfo TypeInfo()
{
    using U = std::remove_cv_t<T>;
    if constexpr (requires { cv_TypeInfoDe(static_cast<U*>(nullptr)); })
        return cv_TypeInfoDe(static_cast<U*>(nullptr));
    else
        return TTypeInfoDe<U>::Get();
}

#define CV_TYPEINFO_ORDINAL(Type, Kind, Nom, Ot, Min, Max, Taille)                                  \
    template <>                                                                                      \
    struct TTypeInfoDe<Type>                                                                         \
    {                                                                                                \
        static PTypeInfo Get()                                                                       \
        {                                                                                            \
            static const TTypeInfo* info = cv_detail::CreerInfoOrdinal<Type>(Kind, Nom, Ot, Min, Max, Taille); \
            return info;                                                                             \
        }                                                                                            \
    };

CV_TYPEINFO_ORDINAL(qint8, tkInteger, "ShortInt", otSByte, -128, 127, 1)
CV_TYPEINFO_ORDINAL(quint8, tkInteger, "Byte", otUByte, 0, 255, 1)
CV_TYPEINFO_ORDINAL(qint16, tkInteger, "SmallInt", otSWord, -32768, 32767, 2)
CV_TYPEINFO_ORDINAL(quint16, tkInteger, "Word", otUWord, 0, 65535, 2)
CV_TYPEINFO_ORDINAL(qint32, tkInteger, "Integer", otSLong, -2147483647 - 1, 2147483647, 4)
CV_TYPEINFO_ORDINAL(quint32, tkInteger, "Cardinal", otULong, 0, 4294967295LL, 4)
CV_TYPEINFO_ORDINAL(qint64, tkInt64, "Int64", otSLong, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 8)
CV_TYPEINFO_ORDINAL(quint64, tkInt64, "UInt64", otULong, 0, -1, 8)
CV_TYPEINFO_ORDINAL(char16_t, tkWChar, "Char", otUWord, 0, 65535, 2)
CV_TYPEINFO_ORDINAL(QChar, tkWChar, "Char", otUWord, 0, 65535, 2)

template <>
struct TTypeInfoDe<bool>
{
    static PTypeInfo Get(); // tkEnumeration "Boolean" with the names False and True
};
template <>
struct TTypeInfoDe<double>
{
    static PTypeInfo Get();
};
template <>
struct TTypeInfoDe<float>
{
    static PTypeInfo Get();
};
template <>
struct TTypeInfoDe<QString>
{
    static PTypeInfo Get();
};
template <>
struct TTypeInfoDe<QByteArray>
{
    static PTypeInfo Get(); // a dynamic array of bytes
};
template <>
struct TTypeInfoDe<TGUID>
{
    static PTypeInfo Get(); // a record of 16 bytes
};

// Dynamic arrays: QList<T>, std::vector<T> and QByteArray.
namespace cv_detail {
template <class C>
const TOperationsTableauDynamique* OperationsTableauDe()
{
    if constexpr (std::is_same_v<C, std::vector<bool>>) {
        return nullptr; // packed bits: no element has an address
    } else {
        static const TOperationsTableauDynamique ops = [] {
            TOperationsTableauDynamique o;
            o.Longueur = [](const void* t) { return qsizetype(static_cast<const C*>(t)->size()); };
            if constexpr (std::is_same_v<C, QByteArray>)
                o.Redimensionner = [](void* t, qsizetype n) { static_cast<C*>(t)->resize(n, '\0'); };
            else
                o.Redimensionner = [](void* t, qsizetype n) { static_cast<C*>(t)->resize(std::size_t(n)); };
            o.Element = [](const void* t, qsizetype i) -> const void* { return static_cast<const C*>(t)->data() + i; };
            o.ElementModifiable = [](void* t, qsizetype i) -> void* { return static_cast<C*>(t)->data() + i; };
            o.EstPartage = [](const void* t) {
                if constexpr (requires(const C& c) { c.isDetached(); }) {
                    const C* c = static_cast<const C*>(t);
                    return !c->isEmpty() && !c->isDetached();
                } else {
                    return false;
                }
            };
            return o;
        }();
        return &ops;
    }
}

template <class C, class E>
PTypeInfo CreerInfoTableauDynamique()
{
    auto* info = new TTypeInfo;
    info->Kind = tkDynArray;
    PTypeInfo elem = TypeInfo<E>();
    info->Nom = QStringLiteral("array of ") + (elem ? elem->Nom : QStringLiteral("?"));
    info->ElemType = elem;
    info->TailleDelphi = 8;
    info->AlignementDelphi = 8;
    info->TailleCpp = sizeof(C);
    info->Operations = OperationsDe<C>();
    info->OperationsTableau = OperationsTableauDe<C>();
    return info;
}
} // namespace cv_detail

template <class E>
struct TTypeInfoDe<QList<E>>
{
    static PTypeInfo Get()
    {
        static PTypeInfo info = cv_detail::CreerInfoTableauDynamique<QList<E>, E>();
        return info;
    }
};
template <class E>
struct TTypeInfoDe<std::vector<E>>
{
    static PTypeInfo Get()
    {
        static PTypeInfo info = cv_detail::CreerInfoTableauDynamique<std::vector<E>, E>();
        return info;
    }
};
template <class E, std::size_t N>
struct TTypeInfoDe<std::array<E, N>>
{
    static PTypeInfo Get()
    {
        static PTypeInfo info = [] {
            auto* i = new TTypeInfo;
            i->Kind = tkArray;
            i->ElemType = TypeInfo<E>();
            i->NbElements = int(N);
            i->Nom = QStringLiteral("array[0..%1] of %2").arg(int(N) - 1).arg(i->ElemType->Nom);
            i->TailleDelphi = i->ElemType->TailleDelphi * int(N);
            i->AlignementDelphi = i->ElemType->AlignementDelphi;
            i->TailleCpp = sizeof(std::array<E, N>);
            i->Operations = cv_detail::OperationsDe<std::array<E, N>>();
            return i;
        }();
        return info;
    }
};

// ---------------------------------------------------------------------------
// Enumerations: CV_ENUM(TypeGenre, Valeur1, Valeur2, ...) at namespace scope
// declares `enum class TypeGenre : quint8` with the names of its values
// (they appear in text forms, options files and SQL codes).

namespace cv_detail {
QStringList DecouperNomsEnum(const char* liste);
PTypeInfo CreerInfoEnum(const char* nom, const char* valeurs, int taille, TOperationsValeur ops);
} // namespace cv_detail

#define CV_ENUM(Nom, ...)                                                                            \
    enum class Nom : quint8 { __VA_ARGS__ };                                                         \
    inline PTypeInfo cv_TypeInfoDe(Nom*)                                                             \
    {                                                                                                \
        static PTypeInfo info = cv_detail::CreerInfoEnum(#Nom, #__VA_ARGS__, 1, cv_detail::OperationsDe<Nom>()); \
        return info;                                                                                 \
    }                                                                                                \
    [[maybe_unused]] inline QString NomValeur(Nom v) { return cv_TypeInfoDe(static_cast<Nom*>(nullptr))->NomValeur(int(v)); } \
    [[maybe_unused]] inline constexpr int NombreValeurs(Nom*) { return std::initializer_list<const char*>{CV_ENUM_NOMS(__VA_ARGS__)}.size(); }

// Counting helper: one string per value name.
#define CV_ENUM_NOMS(...) CV_POUR_CHAQUE(CV_ENUM_CHAINE, __VA_ARGS__)
#define CV_ENUM_CHAINE(x) #x,

template <class E>
constexpr int NombreValeursEnum()
{
    return NombreValeurs(static_cast<E*>(nullptr));
}

template <class E>
E ValeurEnum(int ordinal)
{
    return static_cast<E>(ordinal);
}

// ---------------------------------------------------------------------------
// Records: CV_ENREGISTREMENT(TypeX, Champ1, Champ2, ...) after the struct,
// at namespace scope, describes its fields (name, type, C++ and Delphi places).

namespace cv_detail {
PTypeInfo FinaliserInfoEnregistrement(TTypeInfo* info);
} // namespace cv_detail

#define CV_CHAMP_ENREGISTREMENT(Champ)                                                               \
    info->Champs.push_back(TChampEnregistrement{#Champ, TypeInfo<decltype(TypeEnr::Champ)>(), offsetof(TypeEnr, Champ), 0});

#define CV_ENREGISTREMENT(TypeRec, ...)                                                                  \
    inline PTypeInfo cv_TypeInfoDe(TypeRec*)                                                             \
    {                                                                                                \
        static PTypeInfo resultat = [] {                                                             \
            using TypeEnr = TypeRec;                                                                     \
            auto* info = new TTypeInfo;                                                              \
            info->Kind = tkRecord;                                                                   \
            info->Nom = QStringLiteral(#TypeRec);                                                        \
            info->TailleCpp = sizeof(TypeRec);                                                           \
            info->Operations = cv_detail::OperationsDe<TypeRec>();                                       \
            CV_POUR_CHAQUE(CV_CHAMP_ENREGISTREMENT, __VA_ARGS__)                                     \
            return cv_detail::FinaliserInfoEnregistrement(info);                                     \
        }();                                                                                         \
        return resultat;                                                                             \
    }

// ---------------------------------------------------------------------------
// CV_POUR_CHAQUE(M, a, b, c...) expands M(a) M(b) M(c)... (up to 64 items).
#define CV_PARENS ()
#define CV_EXPAND(...) CV_EXPAND4(CV_EXPAND4(CV_EXPAND4(CV_EXPAND4(__VA_ARGS__))))
#define CV_EXPAND4(...) CV_EXPAND3(CV_EXPAND3(CV_EXPAND3(CV_EXPAND3(__VA_ARGS__))))
#define CV_EXPAND3(...) CV_EXPAND2(CV_EXPAND2(CV_EXPAND2(CV_EXPAND2(__VA_ARGS__))))
#define CV_EXPAND2(...) CV_EXPAND1(CV_EXPAND1(CV_EXPAND1(CV_EXPAND1(__VA_ARGS__))))
#define CV_EXPAND1(...) __VA_ARGS__
#define CV_POUR_CHAQUE(macro, ...) __VA_OPT__(CV_EXPAND(CV_POUR_CHAQUE_AIDE(macro, __VA_ARGS__)))
#define CV_POUR_CHAQUE_AIDE(macro, a1, ...) macro(a1) __VA_OPT__(CV_POUR_CHAQUE_ENCORE CV_PARENS(macro, __VA_ARGS__))
#define CV_POUR_CHAQUE_ENCORE() CV_POUR_CHAQUE_AIDE
