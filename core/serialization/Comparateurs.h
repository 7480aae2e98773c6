#pragma once
// Type-driven comparers, serializers and text forms.
//
// Generic code (field descriptors, and through them every index and sort of
// the in-memory tables) knows a type only by its type information. For such a
// type it needs a function comparing two values, a function moving a value
// through a formatter and a class turning a value into text. The basic ones
// for the simple types live here; a type declares its own with the attributes
// DefaultComparer, DefaultSerializer and DefaultStringRepr; three process-wide
// registries answer, per type, which one applies, and remember the answer
// (including "none").
//
// Values are reached by address and read in their C++ layout, which for the
// simple types is also the stored (Delphi) one: ordinals, doubles, GUIDs and
// set images have the same bytes.
//
// The small comparison steps at the end are the building blocks of the
// hand-written multi-key comparers: each stores -1, 0 or 1 and answers
// whether the keys differ, so that a comparer stops at the first difference.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QHash>
#include <QList>
#include <QString>

struct IFormateurTypesSimples;

// ---------------------------------------------------------------------------
// Function types.

// Negative when A sorts before B, 0 when equal, positive after; the basic
// comparers answer exactly -1, 0 or 1.
using TComparateur_ = Integer (*)(const void* AValeur1, const void* AValeur2);

CV_ENUM(TypeModeSerialisation, mSerialise, mDeserialise)

// Writes (mSerialise) or reads into AContenu (mDeserialise) one value;
// answers the formatter's count (-1 on a failure that does not raise).
using TSerialiseur_ = Integer (*)(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);

// ---------------------------------------------------------------------------
// Declaration classes. They are used as class references only: a class
// reference is the address of the one static instance of the class, which
// plays the part of the class's virtual method table (see ClasseDecl).

template <class T>
const T* ClasseDecl()
{
    static const T instance;
    return &instance;
}

// The basic comparers, as class-level functions.
class TBaseComparer
{
public:
    static Integer ComparerAnsiChar(const void* AValeur1, const void* AValeur2);
    static Integer ComparerBoolean(const void* AValeur1, const void* AValeur2);
    static Integer ComparerByte(const void* AValeur1, const void* AValeur2);
    static Integer ComparerWord(const void* AValeur1, const void* AValeur2);
    static Integer ComparerChar(const void* AValeur1, const void* AValeur2);
    static Integer ComparerInteger(const void* AValeur1, const void* AValeur2);
    static Integer ComparerCardinal(const void* AValeur1, const void* AValeur2);
    static Integer ComparerInt64(const void* AValeur1, const void* AValeur2);
    // Doubles in plain order: a NaN compares equal to anything.
    static Integer ComparerDate(const void* AValeur1, const void* AValeur2);
    // Doubles in the total order of their bit patterns (NaNs ordered too).
    static Integer ComparerDouble(const void* AValeur1, const void* AValeur2);
    // Four-byte floats in the same total order, for fields of that width.
    static Integer ComparerSingle(const void* AValeur1, const void* AValeur2);
    // QString, without regard to case, by the user's locale.
    static Integer ComparerTexte(const void* AValeur1, const void* AValeur2);
    // Short strings in their stored image: a length byte, then up to 255
    // characters in the ANSI code page; compared as ComparerTexte.
    static Integer ComparerShortTexte(const void* AValeur1, const void* AValeur2);
    // TObject* as unsigned addresses.
    static Integer ComparerTObject(const void* AValeur1, const void* AValeur2);
    // The 16 bytes of the memory image, first difference decides.
    static Integer ComparerTGUID(const void* AValeur1, const void* AValeur2);
    // TBytes: the shorter first, then byte by byte.
    static Integer ComparerBlob(const void* AValeur1, const void* AValeur2);
    // The same over QList<Byte> and QList<ShortInt> (bytes unsigned).
    static Integer ComparerBlobListe(const void* AValeur1, const void* AValeur2);
    // Set images, byte by byte from the first byte (no three-byte form).
    static Integer ComparerEnsembleDeuxOctets(const void* AValeur1, const void* AValeur2);
    static Integer ComparerEnsembleQuatreOctets(const void* AValeur1, const void* AValeur2);
    static Integer ComparerEnsembleCinqOctets(const void* AValeur1, const void* AValeur2);
    static Integer ComparerEnsembleSixOctets(const void* AValeur1, const void* AValeur2);
    static Integer ComparerEnsembleSeptOctets(const void* AValeur1, const void* AValeur2);
    static Integer ComparerEnsembleHuitOctets(const void* AValeur1, const void* AValeur2);
    static Integer ComparerEnsembleNeufOctets(const void* AValeur1, const void* AValeur2);
    // Eight-byte integers that the run-time types as floats (currency, comp).
    static Integer ComparerEntierFlottant(const void* AValeur1, const void* AValeur2);

protected:
    TBaseComparer() = default;
    ~TBaseComparer() = default;
};

class TComparerDecl : public TBaseComparer
{
public:
    virtual TComparateur_ GetComparateur() const = 0;

protected:
    TComparerDecl() = default;
    ~TComparerDecl() = default;
};
using TClassComparerDecl = const TComparerDecl*;

// The basic serializers: each writes with the formatter's first named
// operation in mSerialise, else reads with the second.
class TBaseSerialiseur
{
public:
    static Integer SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    // QString; the target is emptied before reading.
    static Integer SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    // Short-string image (length byte, ANSI characters): written as a
    // string; read as a string, cut to 255 characters.
    static Integer SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    // Widths the kind rules of the registry would otherwise get wrong.
    static Integer SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);
    static Integer SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur);

protected:
    TBaseSerialiseur() = default;
    ~TBaseSerialiseur() = default;
};

class TSerializerDecl : public TBaseSerialiseur
{
public:
    virtual TSerialiseur_ GetSerialiseur() const = 0;

protected:
    TSerializerDecl() = default;
    ~TSerializerDecl() = default;
};
using TClassSerializerDecl = const TSerializerDecl*;

class TStringReprDecl
{
public:
    virtual QString ToStringRepr(const void* AValeur) const = 0;
    // Types that read their text form back override it.
    virtual bool FromStrinRepr(void* AValeur, const QString& ATexte) const;

protected:
    TStringReprDecl() = default;
    ~TStringReprDecl() = default;
};
using TClassStringReprDecl = const TStringReprDecl*;

// ---------------------------------------------------------------------------
// Attributes placed on a type declaration.
//
// C++ has no attributes readable at run time: a type declares its own when
// its unit starts (before any lookup in the registries below, which keep
// their first answer):
//   TAttributsTypes::Declarer(TypeInfo<TypeDomaine>(), Nouveau<DefaultComparer>(ClasseDecl<TComparerDomaine>()));

class TCustomAttribute : public TObject
{
    CV_CLASSE(TCustomAttribute, TObject)
};

class DefaultComparer : public TCustomAttribute
{
    CV_CLASSE(DefaultComparer, TCustomAttribute)
    explicit DefaultComparer(TClassComparerDecl ADeclComparateur);
    TComparateur_ FComparateur_ = nullptr;
};

class DefaultSerializer : public TCustomAttribute
{
    CV_CLASSE(DefaultSerializer, TCustomAttribute)
    explicit DefaultSerializer(TClassSerializerDecl ADeclSerializer);
    TSerialiseur_ FSerialiseur_ = nullptr;
};

class DefaultStringRepr : public TCustomAttribute
{
    CV_CLASSE(DefaultStringRepr, TCustomAttribute)
    explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : FStringRepr_(ADeclStringRepr) {}
    TClassStringReprDecl FStringRepr_ = nullptr;
};

// The attributes declared on each type, in declaration order; owned here
// until program end.
class TAttributsTypes : public TClasseFinalisable
{
public:
    // Takes the attribute over; nothing for a nil type or attribute.
    static void Declarer(PTypeInfo ATypeInfo, TCustomAttribute* AAttribut);
    static QList<TCustomAttribute*> Attributs(PTypeInfo ATypeInfo);
    // The first attribute of class A on the type, or nullptr.
    template <class A>
    static A* Premier(PTypeInfo ATypeInfo)
    {
        for (TCustomAttribute* a : Attributs(ATypeInfo))
            if (Est<A>(a))
                return static_cast<A*>(a);
        return nullptr;
    }
    static void Finaliser();
};

// ---------------------------------------------------------------------------
// Registries: per type, the answer of the registry's factory, computed once.

template <class T, class Registre>
class TSingletonInfosGlobales : public TClasseFinalisable
{
public:
    // The cached answer for the type, else the factory's (cached even when
    // it is none).
    static T GetInfo(PTypeInfo ATypeInfo, Integer ASize)
    {
        QHash<PTypeInfo, T>& d = Dictionnaire();
        auto it = d.constFind(ATypeInfo);
        if (it != d.cend())
            return *it;
        const T valeur = Registre::Fabriquer(ATypeInfo, ASize);
        d.insert(ATypeInfo, valeur);
        return valeur;
    }
    // Start-up registration of a type's answer.
    static void EnregistrerType(PTypeInfo ATypeInfo, T AValeur) { Dictionnaire().insert(ATypeInfo, AValeur); }
    static bool Contient(PTypeInfo ATypeInfo) { return Dictionnaire().contains(ATypeInfo); }
    static void Initialiser() { Dictionnaire(); }
    static void Finaliser()
    {
        delete FDictionnaire;
        FDictionnaire = nullptr;
    }

private:
    // Made, with the basic types in it, by the first use, before any lookup
    // can be answered.
    static QHash<PTypeInfo, T>& Dictionnaire()
    {
        if (!FDictionnaire) {
            FDictionnaire = new QHash<PTypeInfo, T>;
            TClasseFinalisable::Enregistrer<Registre>();
            Registre::EnregistrerTypesDeBase();
        }
        return *FDictionnaire;
    }
    static inline QHash<PTypeInfo, T>* FDictionnaire = nullptr;
};

class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>
{
public:
    static TComparateur_ Fabriquer(PTypeInfo ATypeInfo, Integer ASize);
    static void EnregistrerTypesDeBase();
};

class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>
{
public:
    static TSerialiseur_ Fabriquer(PTypeInfo ATypeInfo, Integer ASize);
    static void EnregistrerTypesDeBase();
};

class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>
{
public:
    static TClassStringReprDecl Fabriquer(PTypeInfo ATypeInfo, Integer ASize);
    static void EnregistrerTypesDeBase() {}
};

// ---------------------------------------------------------------------------
// Comparison steps: store -1, 0 or 1 in AResultat and answer whether the
// values differ.

bool ComparerEntiers(Integer AValeur1, Integer AValeur2, Integer& AResultat);
bool ComparerOctets(Byte AValeur1, Byte AValeur2, Integer& AResultat);
bool ComparerBooleens(Byte AValeur1, Byte AValeur2, Integer& AResultat);
bool ComparerCardinaux(Cardinal AValeur1, Cardinal AValeur2, Integer& AResultat);
bool ComparerMemoire(const void* AValeur1, const void* AValeur2, Integer ANombreOctets, Integer& AResultat);
// Without regard to case, user's locale.
bool ComparerTextesSansCasse(const QString& AValeur1, const QString& AValeur2, Integer& AResultat);
// Without regard to case, punctuation and hyphens weighing like the other
// characters.
bool ComparerTextesTri(const QString& AValeur1, const QString& AValeur2, Integer& AResultat);
// As ComparerTextesTri, except that an empty text sorts after the others.
bool ComparerTextesTriVidesEnFin(const QString& AValeur1, const QString& AValeur2, Integer& AResultat);
// Without regard to case or diacritics, user's locale.
bool ComparerTextesSansAccents(const QString& AValeur1, const QString& AValeur2, Integer& AResultat);
// Case-sensitive, user's locale.
bool ComparerTextes(const QString& AValeur1, const QString& AValeur2, Integer& AResultat);
// Plain order (a NaN equals anything).
bool ComparerReels(double AValeur1, double AValeur2, Integer& AResultat);
// The total order of ComparerDouble.
bool ComparerReelsTotal(double AValeur1, double AValeur2, Integer& AResultat);

// A comparer over two QString variables, without regard to case or accents.
Integer ComparateurTexteSansAccents(const void* AValeur1, const void* AValeur2);
