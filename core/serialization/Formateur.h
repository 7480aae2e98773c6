#pragma once
// The one contract through which every value of the program is written to a
// file, a network frame or a trace, and read back:
//
// - the formatter interfaces IFormateurTypesSimples and IFormatter, which
//   every formatter implements and every serializable type calls;
// - IContexteSerialisation, the bag of named objects and interfaces through
//   which a value being read finds its surroundings (its base, the network
//   base, the login-token memory);
// - the serialization formats (TFSTout and its descendants), which decide
//   which serialization interface of an object serves a given purpose;
// - TMethodesParametreesFormateur, the formatter's write and read driven by
//   type information.
//
// Every serialization routine ends with the same two arguments:
//   (..., IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
// and passes the same AFormat on to the objects it contains.
//
// Formatters and interfaces are passed as plain pointers (a `const` interface
// argument: no counting for the call); what is kept is held by Ref<>.
//
// Format classes are used only by class reference. A class reference of a
// format, TypeClasseFormatSerialisation, is the address of the format's one
// static instance, `TFSTout::Format()`; its class-level operations are const
// member functions whose `this` is the class reference on which the call was
// made, so a format that falls back on its parent's interface passes itself,
// not the parent, as AFormat. The format's TClass (name, parent) is its
// ClassType(); `AFormat->InheritsFrom(TFSElements::Classe())` tests a format.
// Other layers declare their own formats with CV_FORMAT_SERIALISATION.

#include "core/object/MetaInfo.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Guid.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <type_traits>
#include <vector>

class TStream;
class TEncoding;
struct IFormatter;
class TMethodesParametreesFormateur;
class TCustomFormatSerialisation;

// A class reference of a serialization format.
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// A Boolean as a stream holds it: one byte, kept as it was read. A writer
// may have put 2 there; the byte travels back unchanged, and any byte other
// than 0 tests true. Converting from bool gives 0 or 1.
struct TBooleenOctet
{
    Byte Octet = 0;

    constexpr TBooleenOctet() = default;
    constexpr TBooleenOctet(bool valeur) : Octet(valeur ? 1 : 0) {}
    static constexpr TBooleenOctet DeOctet(Byte octet)
    {
        TBooleenOctet b;
        b.Octet = octet;
        return b;
    }
    constexpr explicit operator bool() const { return Octet != 0; }
    // Byte equality, as the platform compares two Booleans.
    friend constexpr bool operator==(TBooleenOctet, TBooleenOctet) = default;
};

// ---------------------------------------------------------------------------
// Serialization context.

struct IContexteSerialisation : virtual IInterface
{
    CV_INTERFACE(IContexteSerialisation, IInterface, "{665A926C-FCCC-4A68-93AB-744271BB08A1}")
    // The object stored under the key; a key never stored raises EListError
    // "Elément introuvable".
    virtual TObject* GetObjet(const QString& ANom) = 0;
    // Stores or replaces; nil removes the key.
    virtual void SetObjet(const QString& ANom, TObject* AObjet) = 0;
    virtual Ref<IInterface> GetInterfaceNommee(const QString& ANom) = 0;
    virtual void SetInterfaceNommee(const QString& ANom, const Ref<IInterface>& AInterface) = 0;
};

// Offered by a context whose readers may rebuild only some classes from
// bytes (an allow-list per context): any other class is refused before an
// object is made.
struct IFiltreClassesLues : virtual IInterface
{
    CV_INTERFACE(IFiltreClassesLues, IInterface, "{4D7E2B19-8C3A-4F56-A1E0-9B2C7D4E6F83}")
    virtual bool ClasseAutorisee(TClass AClasse) = 0;
};

// ---------------------------------------------------------------------------
// Formatter interfaces.
//
// Every operation answers the count it moved (bytes for the binary
// formatters), or -1 when the stream gave or took fewer bytes and
// GetLeverExceptions() is false; with it true (the default) a short write
// raises EWriteError "Erreur d'écriture dans le flux" and a short read
// EReadError "Erreur de lecture du flux".

struct IFormateurTypesSimples : virtual IInterface
{
    CV_INTERFACE(IFormateurTypesSimples, IInterface, "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}")

    virtual Integer EcrireBooleen(TBooleenOctet AValeur) = 0;
    virtual Integer LireBooleen(TBooleenOctet& AValeur) = 0;
    virtual Integer EcrireShortInt(ShortInt AValeur) = 0;
    virtual Integer LireShortInt(ShortInt& AValeur) = 0;
    virtual Integer EcrireSmallInt(SmallInt AValeur) = 0;
    virtual Integer LireSmallInt(SmallInt& AValeur) = 0;
    virtual Integer EcrireLongInt(Integer AValeur) = 0;
    virtual Integer LireLongInt(Integer& AValeur) = 0;
    virtual Integer EcrireInt64(Int64 AValeur) = 0;
    virtual Integer LireInt64(Int64& AValeur) = 0;
    // On EcrireLongInt / LireLongInt; LireEntier stores only when the count
    // is not negative.
    virtual Integer EcrireEntier(Integer AValeur) = 0;
    virtual Integer LireEntier(Integer& AValeur) = 0;
    virtual Integer EcrireByte(Byte AValeur) = 0;
    virtual Integer LireByte(Byte& AValeur) = 0;
    virtual Integer EcrireWord(Word AValeur) = 0;
    virtual Integer LireWord(Word& AValeur) = 0;
    virtual Integer EcrireLongWord(LongWord AValeur) = 0;
    virtual Integer LireLongWord(LongWord& AValeur) = 0;
    virtual Integer EcrireUInt64(UInt64 AValeur) = 0;
    virtual Integer LireUInt64(UInt64& AValeur) = 0;
    // On EcrireLongWord / LireLongWord; LireCardinal stores only when the
    // count is not negative.
    virtual Integer EcrireCardinal(Cardinal AValeur) = 0;
    virtual Integer LireCardinal(Cardinal& AValeur) = 0;
    virtual Integer EcrireSingle(float AValeur) = 0;
    virtual Integer LireSingle(float& AValeur) = 0;
    virtual Integer EcrireDouble(double AValeur) = 0;
    virtual Integer LireDouble(double& AValeur) = 0;
    virtual Integer EcrireDateTime(TDateTime AValeur) = 0;
    virtual Integer LireDateTime(TDateTime& AValeur) = 0;
    virtual Integer EcrireChar(WideChar AValeur) = 0;
    virtual Integer LireChar(WideChar& AValeur) = 0;
    virtual Integer EcrireString(const QString& AValeur) = 0;
    virtual Integer LireString(QString& AValeur) = 0;
    // By the name of the class's meta-information; "NIL" for none.
    virtual Integer EcrireClasse(TClass AValeur) = 0;
    virtual Integer LireClasse(TClass& AValeur) = 0;
    virtual Integer EcrireGUID(const TGUID& AValeur) = 0;
    virtual Integer LireGUID(TGUID& AValeur) = 0;
    // ACount raw bytes; a count of 0 or less moves nothing and answers 0.
    virtual Integer EcrireOctets(const void* ABuffer, Integer ACount) = 0;
    virtual Integer LireOctets(void* ABuffer, Integer ACount) = 0;
    virtual Integer DebutEcritureStructure(const QString& ANom) = 0;
    virtual Integer DebutLectureStructure(const QString& ANom) = 0;
    virtual Integer FinEcritureStructure() = 0;
    virtual Integer FinLectureStructure() = 0;
    virtual TStream* GetFlux() = 0;
    virtual TEncoding* GetEncodage() = 0;
    virtual void SetEncodage(TEncoding* AEncodage) = 0;
    virtual TMethodesParametreesFormateur* GetMethodesParametrees() = 0;
    virtual Boolean GetLeverExceptions() = 0;
    virtual void SetLeverExceptions(Boolean AValeur) = 0;

    // For a caller that keeps a C++ bool: any byte other than 0 reads as true.
    // The variable is left as it was when the count is negative.
    Integer LireBooleen(bool& AValeur)
    {
        TBooleenOctet b = TBooleenOctet(AValeur);
        const Integer n = LireBooleen(b);
        if (n >= 0)
            AValeur = bool(b);
        return n;
    }
};

struct IFormatter : virtual IFormateurTypesSimples
{
    CV_INTERFACE(IFormatter, IFormateurTypesSimples, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")

    // nil when none.
    virtual Ref<IContexteSerialisation> GetContexte() = 0;
    virtual void SetContexte(const Ref<IContexteSerialisation>& AContexte) = 0;
    // The object's class identity, then its content in AFormat; nil is
    // written as no object.
    virtual void EcrireInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) = 0;
    // A new object of the class named on the stream, its content read in
    // AFormat; nil for no object. The references own it: it goes with the
    // last of them, whatever its class does when made directly (arrays,
    // plain serializable objects). An object that counts no reference (a
    // serializable exception) cannot be held so: it is read, freed, and
    // answered as nil. Objects nest at most 256 deep (EReadError).
    virtual Ref<IInterface> LireInterface(TypeClasseFormatSerialisation AFormat) = 0;
    // An object without IInterface raises "La classe %s n'implémente pas IInterface".
    virtual void EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // As LireInterface, but the caller owns the object read and frees it. An
    // object of a class that frees itself at its last release cannot be handed
    // over: it is freed and the read raises EReadError. When its content
    // cannot be read, the new object is freed and the exception goes on.
    virtual TObject* LireObjet(TypeClasseFormatSerialisation AFormat) = 0;
};

// ---------------------------------------------------------------------------
// Dynamic arrays by type information. The type information of every array
// type (QList<E>, std::vector<E>, QByteArray) carries the operations that
// size its C++ container and reach its elements (TOperationsTableauDynamique,
// compat/rtl/TypInfo.h); the entry points below answer from it.

// nullptr for a type that is not a dynamic array with addressable elements.
inline const TOperationsTableauDynamique* OperationsTableauDynamique(PTypeInfo ATypeInfo)
{
    return ATypeInfo && ATypeInfo->Kind == tkDynArray ? ATypeInfo->OperationsTableau : nullptr;
}

// ---------------------------------------------------------------------------
// The formatter's write and read by type information. Each formatter owns
// one, created and freed with it (GetMethodesParametrees).
//
//   AFormateur->GetMethodesParametrees()->Ecrire(valeur);
//   AFormateur->GetMethodesParametrees()->Lire(valeur);

class TMethodesParametreesFormateur : public TObject
{
    CV_CLASSE(TMethodesParametreesFormateur, TObject)

    // AValeur is the address of a value of the described type.
    virtual Integer EcrireValeur(const void* AValeur, PTypeInfo ATypeInfo) = 0;
    virtual Integer LireValeur(void* AValeur, PTypeInfo ATypeInfo) = 0;

    template <class T>
    Integer Ecrire(const T& AValeur)
    {
        return EcrireValeur(&AValeur, TypeInfo<T>());
    }
    template <class T>
    Integer Lire(T& AValeur)
    {
        return LireValeur(&AValeur, TypeInfo<T>());
    }
};

// ---------------------------------------------------------------------------
// Serialization interfaces of objects, one per format.

struct IFSTout : virtual IInterface
{
    CV_INTERFACE(IFSTout, IInterface, "{F6766612-2D48-4121-A057-46E58AF0585A}")
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSPourTrace : virtual IInterface
{
    CV_INTERFACE(IFSPourTrace, IInterface, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
    virtual void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSSerialisationGeneriqueV1 : virtual IInterface
{
    CV_INTERFACE(IFSSerialisationGeneriqueV1, IInterface, "{A6E66493-A0F3-40A1-B608-D3DE6A9E895D}")
    virtual void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSSerialisationGeneriqueV1SousParametre : virtual IInterface
{
    CV_INTERFACE(IFSSerialisationGeneriqueV1SousParametre, IInterface, "{F18F7CF8-43DF-40B9-A7EB-CBDA817A9AE6}")
    virtual void SerialiserSousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserSousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSElements : virtual IInterface
{
    CV_INTERFACE(IFSElements, IInterface, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
    virtual void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// ---------------------------------------------------------------------------
// Serialization formats.

class TCustomFormatSerialisation : public TObjetInterfacable
{
    CV_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)

    // Entry points of containers that write their items one by one: the
    // object's content in this format. An object without IInterface is
    // skipped without error.
    void Serialiser(TObject* AObjet, IFormatter* AFormateur) const;
    void Deserialiser(TObject* AObjet, IFormatter* AFormateur) const;

    // What each format decides: which interface of the object writes (reads)
    // its content. Nothing is done for a nil interface.
    virtual void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const = 0;
    virtual void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const = 0;

protected:
    TCustomFormatSerialisation() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}
};

// Inside the body of a format class, first:
//   class TFSMonFormat : public TFSElements { CV_FORMAT_SERIALISATION(TFSMonFormat, TFSElements) ... };
// gives its class reference TFSMonFormat::Format(). Formats are never
// instantiated otherwise.
#define CV_FORMAT_SERIALISATION(Nom, NomParent)                                                      \
    CV_CLASSE(Nom, NomParent)                                                                        \
    static const Nom* Format()                                                                       \
    {                                                                                                \
        static Nom instance;                                                                         \
        return &instance;                                                                            \
    }                                                                                                \
                                                                                                     \
protected:                                                                                           \
    Nom() = default;                                                                                 \
                                                                                                     \
public:

// Full content: IFSTout; an object without it contributes nothing.
class TFSTout : public TCustomFormatSerialisation
{
    CV_FORMAT_SERIALISATION(TFSTout, TCustomFormatSerialisation)

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

// Traces of remote invocations: IFSPourTrace, else as TFSTout. Traces are
// never read back: reading in this format reads nothing.
class TFSPourTrace : public TFSTout
{
    CV_FORMAT_SERIALISATION(TFSPourTrace, TFSTout)

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

// The generic form exchanged with the other side: IFSSerialisationGeneriqueV1,
// else as TFSTout.
class TFSSerialisationGeneriqueV1 : public TFSTout
{
    CV_FORMAT_SERIALISATION(TFSSerialisationGeneriqueV1, TFSTout)

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

// Parameters inside a parameter list: IFSSerialisationGeneriqueV1SousParametre,
// else as TFSSerialisationGeneriqueV1.
class TFSSerialisationGeneriqueV1SousParametre : public TFSSerialisationGeneriqueV1
{
    CV_FORMAT_SERIALISATION(TFSSerialisationGeneriqueV1SousParametre, TFSSerialisationGeneriqueV1)

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

// Modification commands of the base parameters, identity card of a base:
// IFSElements, else as TFSTout.
class TFSElements : public TFSTout
{
    CV_FORMAT_SERIALISATION(TFSElements, TFSTout)

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

// Declares the meta-information of the format interfaces (once, at start-up).
void InitialiserUnite_Formateur();
