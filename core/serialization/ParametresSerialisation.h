#pragma once
// Parameter serializers and their containers.
//
// A parameter serializer knows one kind of value as it sits in a call frame
// or in a record: its stored size and alignment (the other side's numbers,
// which travel in the descriptions), how to copy and clear it, how to hold
// it in a container of its own while a call is written or read, and how to
// write it to and read it from a formatter. The kinds: raw bytes, floats,
// strings, interfaces, objects, records, and dynamic, open and fixed-size
// arrays. Serializers are serializable objects themselves, so that a
// service description travels and is traced with them.
//
// Stored sizes are never this program's sizes: a string takes 8 bytes in a
// description and a QString in memory. Each serializer therefore also knows
// the C++ form of its value (GetTailleMemoire, ConstruireValeur...). A
// serializer built for a C++ type (SerialisateurPour<T>) works on that type;
// one read from a stream works on a form of its own (raw bytes, QString,
// Ref<IInterface>, TObject*, a record laid out from its fields, a shared
// block of elements for a dynamic array).

#include "core/serialization/ObjetSerialisable.h"
#include "core/serialization/ServiceInvocable.h"

#include "compat/rtl/Sets.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

namespace RS_ParametresSerialisation {
CV_RESOURCESTRING(ParametresSerialisation, SSansSerialisateur, "Le paramètre %s n'a pas de sérialiseur")
CV_RESOURCESTRING(ParametresSerialisation, SValeurNonTransportable, "Les valeurs de type %s ne peuvent pas être transportées")
} // namespace RS_ParametresSerialisation

// A count read from a stream, before anything is sized from it: negative,
// or more elements of AOctetsParElement bytes than the stream has left,
// raises EReadError "Erreur de lecture du flux".
void VerifierNombreLu(IFormatter* AFormateur, Int64 ANombre, Int64 AOctetsParElement);

// ---------------------------------------------------------------------------
// Open arrays: the address of the first element and the index of the last
// (-1 when empty); 16 bytes in a frame.

struct TypeTableauOuvert
{
    void* Elements = nullptr;
    Integer DernierIndice = -1;
};

// A constant open array of T as a parameter of a remote interface.
template <class T>
class TTableauOuvert
{
public:
    TTableauOuvert() = default;
    TTableauOuvert(const T* AElements, qsizetype ANombre)
    {
        FValeur.Elements = const_cast<T*>(AElements);
        FValeur.DernierIndice = Integer(ANombre) - 1;
    }
    TTableauOuvert(const QList<T>& AListe) : TTableauOuvert(AListe.constData(), AListe.size()) {}

    Integer Nombre() const { return FValeur.DernierIndice + 1; }
    Integer DernierIndice() const { return FValeur.DernierIndice; }
    const T& operator[](Integer AIndice) const { return static_cast<const T*>(FValeur.Elements)[AIndice]; }
    const T* begin() const { return static_cast<const T*>(FValeur.Elements); }
    const T* end() const { return begin() + Nombre(); }
    QList<T> EnListe() const { return QList<T>(begin(), end()); }

private:
    TypeTableauOuvert FValeur;
};

// ---------------------------------------------------------------------------
// The C++ form of a value.

struct TFormeValeur
{
    std::size_t Taille = 0;
    std::size_t Alignement = 1;
    void (*Construire)(void*) = nullptr;              // nullptr: the zero bytes are the empty value
    void (*Detruire)(void*) = nullptr;                // nullptr: nothing to do
    void (*Copier)(void*, const void*) = nullptr;     // (destination, source); nullptr: the bytes

    void ConstruireEn(void* AValeur) const
    {
        if (Construire)
            Construire(AValeur);
    }
    void DetruireEn(void* AValeur) const
    {
        if (Detruire)
            Detruire(AValeur);
    }
};

template <class T>
TFormeValeur FormeDe()
{
    TFormeValeur forme;
    forme.Taille = sizeof(T);
    forme.Alignement = alignof(T);
    if constexpr (!std::is_trivially_default_constructible_v<T> || !std::is_trivially_destructible_v<T>) {
        forme.Construire = [](void* p) { new (p) T(); };
        forme.Detruire = [](void* p) { static_cast<T*>(p)->~T(); };
    }
    if constexpr (!std::is_trivially_copy_assignable_v<T>)
        forme.Copier = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    return forme;
}

// How an interface value of a given C++ type is read and stored.
struct TAccesInterface
{
    Ref<IInterface> (*Lire)(const void*) = nullptr;
    // Stores the interface the serializer's GUID asks of AValeur (nil when
    // it has none).
    void (*Ecrire)(void*, IInterface*) = nullptr;
};

// How an object value of a given C++ type is read and stored.
struct TAccesObjet
{
    TObject* (*Lire)(const void*) = nullptr;
    // False, storing nothing, for an object of another class.
    bool (*Ecrire)(void*, TObject*) = nullptr;
};

// How a dynamic array of a given C++ type is walked and made.
struct TAccesTableauDynamique
{
    Integer (*Longueur)(const void*) = nullptr;
    void* (*Element)(void*, Integer) = nullptr;
    const void* (*ElementConst)(const void*, Integer) = nullptr;
    // Replaces the array with a new one of ANombre empty elements.
    void (*Allouer)(void*, Integer, ISerialisateurParametre*) = nullptr;
    // Another reference holds the same storage.
    bool (*EstPartage)(const void*) = nullptr;
};

// ---------------------------------------------------------------------------
// Containers: each holds one value of its serializer's C++ form.

class TConteneurParametreValeur : public TConteneurParametre
{
    CV_CLASSE(TConteneurParametreValeur, TConteneurParametre)

    // Room for ATailleMinimale bytes at least, zero-filled, then the value
    // constructed by the serializer.
    TConteneurParametreValeur(const QString& ANom, ISerialisateurParametre* ASerialisateur, std::size_t ATailleMinimale = 0);
    ~TConteneurParametreValeur() override;
    TConteneurParametreValeur(const TConteneurParametreValeur&) = delete;
    TConteneurParametreValeur& operator=(const TConteneurParametreValeur&) = delete;

    std::size_t TailleStockage() const { return FTaille; }

private:
    // Not counted: a container lives for one call, its serializer as long
    // as the description.
    ISerialisateurParametre* FSerialisateur;
    std::size_t FTaille = 0;
    std::size_t FAlignement = 0;
};

class TConteneurParametreRaw : public TConteneurParametreValeur
{
    CV_CLASSE(TConteneurParametreRaw, TConteneurParametreValeur)
    using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreString : public TConteneurParametreValeur
{
    CV_CLASSE(TConteneurParametreString, TConteneurParametreValeur)
    using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreInterface : public TConteneurParametreValeur
{
    CV_CLASSE(TConteneurParametreInterface, TConteneurParametreValeur)
    using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreObjet : public TConteneurParametreValeur
{
    CV_CLASSE(TConteneurParametreObjet, TConteneurParametreValeur)
    using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreRecord : public TConteneurParametreValeur
{
    CV_CLASSE(TConteneurParametreRecord, TConteneurParametreValeur)
    using TConteneurParametreValeur::TConteneurParametreValeur;

    Integer GetNombreChamps() const { return Integer(FConteneursChamps.size()); }
    void SetNombreChamps(Integer ANombre) { FConteneursChamps.resize(ANombre); }
    TConteneurParametre* GetConteneurChamp(Integer AIndice) const { return FConteneursChamps.at(AIndice); }
    void SetConteneurChamp(Integer AIndice, TConteneurParametre* AConteneur) { FConteneursChamps[AIndice] = AConteneur; }

private:
    QList<TConteneurParametre*> FConteneursChamps;
};

// The containers of arrays hold, besides the array, the container of one
// element through which the elements pass one at a time.
class TConteneurParametreAvecElement : public TConteneurParametreValeur
{
    CV_CLASSE(TConteneurParametreAvecElement, TConteneurParametreValeur)
    using TConteneurParametreValeur::TConteneurParametreValeur;

    TConteneurParametre* FConteneurElement = nullptr;
};

class TConteneurParametreTableauDynamique : public TConteneurParametreAvecElement
{
    CV_CLASSE(TConteneurParametreTableauDynamique, TConteneurParametreAvecElement)
    using TConteneurParametreAvecElement::TConteneurParametreAvecElement;
};

// Elements read from a stream for an open array, kept with their container.
class TStockageElements
{
public:
    TStockageElements() = default;
    TStockageElements(const Ref<ISerialisateurParametre>& AElement, Integer ANombre);
    ~TStockageElements();
    TStockageElements(const TStockageElements&) = delete;
    TStockageElements& operator=(const TStockageElements&) = delete;

    Integer Nombre() const { return FNombre; }
    void* Donnees() const { return FMemoire; }
    void* Element(Integer AIndice) const;

private:
    Ref<ISerialisateurParametre> FElement;
    Integer FNombre = 0;
    void* FMemoire = nullptr;
};

class TConteneurParametreTableauOuvert : public TConteneurParametreAvecElement
{
    CV_CLASSE(TConteneurParametreTableauOuvert, TConteneurParametreAvecElement)
    using TConteneurParametreAvecElement::TConteneurParametreAvecElement;

    std::unique_ptr<TStockageElements> FStockage;
};

class TConteneurParametreTableauTailleFixe : public TConteneurParametreAvecElement
{
    CV_CLASSE(TConteneurParametreTableauTailleFixe, TConteneurParametreAvecElement)
    using TConteneurParametreAvecElement::TConteneurParametreAvecElement;
};

// ---------------------------------------------------------------------------
// The serializers.

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSSerialisationGeneriqueV1,
                                public virtual IFSPourTrace
{
    CV_CLASSE(TSerialisateurParametre, TObjetSerialisable)
    CV_INTERFACES(TSerialisateurParametre, ISerialisateurParametre, IFSSerialisationGeneriqueV1, IFSPourTrace)

    // Always self-freeing, whatever was asked.
    TSerialisateurParametre() : TObjetSerialisable(TLiberation::ALaDerniereReference) {}

    // Clears the value (ViderValeur with ALiberer) and frees the container.
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void AvantEcriture(TypeCadreAppel, Integer, TConteneurParametre*) override {}
    void ApresLecture(TypeCadreAppel, Integer, TConteneurParametre*) override {}
    Integer GetAlignement() override { return 8; }
    bool EstGere() override { return false; }
    bool EstFlottant() override { return false; }
    Integer GetNombreEmplacements() override { return 1; }

    // Without a form of its own, the generic form is the full form.
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Serialiser(AFormateur, AFormat);
    }
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Deserialiser(AFormateur, AFormat);
    }
    // An element "Classe" holding the class name; kinds append theirs.
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

// ACount bytes of the value, padded with zeros up to Taille in a container.
class TSerialisateurParametreRaw : public TSerialisateurParametre
{
    CV_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)

    TSerialisateurParametreRaw() = default;
    // Taille: ATailleUtile above 7, else the smallest power of two not below
    // it; Alignement: AAlignement, or ATailleUtile for -1.
    TSerialisateurParametreRaw(Integer ATailleUtile, Integer AAlignement);

    Integer TailleUtile() const { return FTailleUtile; }
    // The value's C++ size when it is not TailleUtile (a C++ type wider than
    // its stored image).
    void DefinirForme(const TFormeValeur& AForme) { FForme = AForme; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return FTaille; }
    Integer GetAlignement() override { return FAlignement; }
    std::size_t GetTailleMemoire() override { return FForme.Taille; }
    std::size_t GetAlignementMemoire() override { return FForme.Alignement; }
    void ConstruireValeur(void*) override {}
    void DetruireValeur(void*) override {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    static Integer TailleDe(Integer ATailleUtile);

protected:
    void Definir(Integer ATailleUtile, Integer AAlignement);

    Integer FTailleUtile = 0;
    Integer FTaille = 1;
    Integer FAlignement = 0;
    TFormeValeur FForme;
};

class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw
{
    CV_CLASSE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)

    TSerialisateurParametreFlottant() = default;
    TSerialisateurParametreFlottant(Integer ATailleUtile, Integer AAlignement) : TSerialisateurParametreRaw(ATailleUtile, AAlignement) {}

    bool EstFlottant() override { return true; }
};

class TSerialisateurParametreString : public TSerialisateurParametre
{
    CV_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)

    TSerialisateurParametreString() = default;

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    bool EstGere() override { return true; }
    std::size_t GetTailleMemoire() override { return sizeof(QString); }
    std::size_t GetAlignementMemoire() override { return alignof(QString); }
    void ConstruireValeur(void* AValeur) override { new (AValeur) QString(); }
    void DetruireValeur(void* AValeur) override { static_cast<QString*>(AValeur)->~QString(); }
};

class TSerialisateurParametreInterface : public TSerialisateurParametre
{
    CV_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)

    // Without a C++ type the value is a Ref<IInterface>.
    TSerialisateurParametreInterface();
    explicit TSerialisateurParametreInterface(const TGUID& AGuid);

    TGUID Guid() const { return FGuid; }
    // The C++ type of the value. Without access the values cannot be handled
    // (a typed interface known only by its type information).
    void DefinirForme(const TFormeValeur& AForme, const TAccesInterface* AAcces);
    // The C++ form and the operations its type information gives.
    void DefinirFormeDuType(const TFormeValeur& AForme, const TOperationsInterface* AOperations);

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    bool EstGere() override { return true; }
    std::size_t GetTailleMemoire() override { return FForme.Taille; }
    std::size_t GetAlignementMemoire() override { return FForme.Alignement; }
    void ConstruireValeur(void* AValeur) override { FForme.ConstruireEn(AValeur); }
    void DetruireValeur(void* AValeur) override { FForme.DetruireEn(AValeur); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    // Through the C++ access, else the type information's operations;
    // neither raises "Les valeurs de type %s ne peuvent pas être transportées".
    bool Accessible() const { return FAcces || FOperations; }
    Ref<IInterface> ValeurInterface(const void* AValeur) const;
    void StockerInterface(void* AValeur, IInterface* AInterface) const;

    TGUID FGuid;
    TFormeValeur FForme;
    const TAccesInterface* FAcces = nullptr;
    const TOperationsInterface* FOperations = nullptr;
};

class TSerialisateurParametreObject : public TSerialisateurParametre
{
    CV_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)

    // Without a C++ type the value is a TObject*.
    TSerialisateurParametreObject();

    void DefinirForme(const TAccesObjet* AAcces) { FAcces = AAcces; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    std::size_t GetTailleMemoire() override { return sizeof(void*); }
    std::size_t GetAlignementMemoire() override { return alignof(void*); }
    void ConstruireValeur(void*) override {}
    void DetruireValeur(void*) override {}

private:
    const TAccesObjet* FAcces;
};

class TSerialisateurParametreRecord : public TSerialisateurParametre, public virtual ISerialisateurAvecSousParametres
{
    CV_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)
    CV_INTERFACES(TSerialisateurParametreRecord, ISerialisateurAvecSousParametres)

    TSerialisateurParametreRecord();
    ~TSerialisateurParametreRecord() override;

    Integer Taille = 0;
    TBooleenOctet Compacte;
    TypeListeInfoParametresServiceInvocable Champs;

    // Adds a field entry (name, declared offset, serializer, offset in the
    // C++ record).
    TInfoParametreServiceInvocable* AjouterChamp(const QString& ANom, Integer AOffset,
                                                 const Ref<ISerialisateurParametre>& ASerialisateur,
                                                 std::size_t AOffsetMemoire);
    // For fields carrying the offsets their type declares: decides Compacte.
    void DetecterCompactage(Integer ATailleDeclaree);
    // Offsets and Taille from the field sizes and alignments.
    void CalculerDisposition();
    // The C++ record: its form, the fields' offsets being those of the type.
    void DefinirForme(const TFormeValeur& AForme) { FForme = AForme; FFormeDefinie = true; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;
    void ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return Taille; }
    Integer GetAlignement() override;
    bool EstGere() override;
    std::size_t GetTailleMemoire() override { return FForme.Taille; }
    std::size_t GetAlignementMemoire() override { return FForme.Alignement; }
    void ConstruireValeur(void* AValeur) override;
    void DetruireValeur(void* AValeur) override;

    void GetListeInfoParametreDeNom(const QString& AChemin, TypeListeInfoParametresServiceInvocable& AResultat) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    // A record read from a stream is laid out in memory from its fields.
    void CalculerFormeGenerique();

    TFormeValeur FForme;
    bool FFormeDefinie = false;
};

// One element entry "Elements" standing for all the elements.
class TSerialisateurParametreTableau : public TSerialisateurParametre, public virtual ISerialisateurAvecSousParametres
{
    CV_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
    CV_INTERFACES(TSerialisateurParametreTableau, ISerialisateurAvecSousParametres)

    TSerialisateurParametreTableau();
    ~TSerialisateurParametreTableau() override;

    TInfoParametreServiceInvocable* Element() const { return FElements[0]; }
    void DefinirSerialisateurElement(const Ref<ISerialisateurParametre>& ASerialisateur) { Element()->SetSerialisateur(ASerialisateur); }

    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;
    void ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;

    void GetListeInfoParametreDeNom(const QString& AChemin, TypeListeInfoParametresServiceInvocable& AResultat) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    // A new array container with its element container.
    template <class C>
    C* CreerConteneurTableau(const QString& ANom);
    static TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur)
    {
        return static_cast<TConteneurParametreAvecElement*>(AConteneur)->FConteneurElement;
    }
    Integer TailleElement() const;
    std::size_t TailleMemoireElement() const;

    TypeListeInfoParametresServiceInvocable FElements;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau
{
    CV_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

    // Without a C++ type the value is a shared block of elements.
    TSerialisateurParametreTableauDynamique();
    explicit TSerialisateurParametreTableauDynamique(const Ref<ISerialisateurParametre>& AElement);

    // The C++ array type. Without access the values cannot be handled.
    void DefinirForme(const TFormeValeur& AForme, const TAccesTableauDynamique* AAcces);
    // The C++ array type as its type information describes it.
    void DefinirFormeDuType(const TFormeValeur& AForme, const TOperationsTableauDynamique* AOperations);

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    bool EstGere() override { return true; }
    std::size_t GetTailleMemoire() override { return FForme.Taille; }
    std::size_t GetAlignementMemoire() override { return FForme.Alignement; }
    void ConstruireValeur(void* AValeur) override { FForme.ConstruireEn(AValeur); }
    void DetruireValeur(void* AValeur) override { FForme.DetruireEn(AValeur); }

private:
    // Through the C++ access, else the type information's operations;
    // neither raises "Les valeurs de type %s ne peuvent pas être transportées".
    bool Accessible() const { return FAcces || FOperations; }
    void VerifierAccessible() const;
    Integer LongueurTableau(const void* ATableau) const;
    void* ElementTableau(void* ATableau, Integer AIndice) const;
    const void* ElementTableauConst(const void* ATableau, Integer AIndice) const;
    void AllouerTableau(void* ATableau, Integer ANombre) const;
    bool TableauPartage(const void* ATableau) const;
    // Releases the array held; its elements are cleared with ALiberer when
    // this was its last reference.
    void Relacher(void* AValeur, bool ALiberer);

    TFormeValeur FForme;
    const TAccesTableauDynamique* FAcces = nullptr;
    const TOperationsTableauDynamique* FOperations = nullptr;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau
{
    CV_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

    TSerialisateurParametreTableauOuvert() = default;
    explicit TSerialisateurParametreTableauOuvert(const Ref<ISerialisateurParametre>& AElement);

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 16; }
    Integer GetNombreEmplacements() override { return 2; }
    std::size_t GetTailleMemoire() override { return sizeof(TypeTableauOuvert); }
    std::size_t GetAlignementMemoire() override { return alignof(TypeTableauOuvert); }
    void ConstruireValeur(void* AValeur) override { new (AValeur) TypeTableauOuvert(); }
    void DetruireValeur(void*) override {}
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau
{
    CV_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

    TSerialisateurParametreTableauTailleFixe() = default;
    TSerialisateurParametreTableauTailleFixe(Integer ANombreElements, const Ref<ISerialisateurParametre>& AElement);

    Integer NombreElements = 0;

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override;
    Integer GetAlignement() override;
    std::size_t GetTailleMemoire() override;
    std::size_t GetAlignementMemoire() override;
    void ConstruireValeur(void* AValeur) override;
    void DetruireValeur(void* AValeur) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void* AdresseElement(void* AValeur, Integer AIndice);
};

// ---------------------------------------------------------------------------
// The serializer chosen for a type.

// From type information alone: the rule of the service descriptions (raw by
// storage width for ordinals, floats, sets, GUID, records field by field,
// arrays, strings...); nil for a type the rule does not cover. Typed
// interfaces and dynamic arrays are handled through the operations their
// type information carries; one without them is described, but its values
// cannot be handled (SerialisateurPour needs no information for them).
Ref<ISerialisateurParametre> SerialisateurDeType(PTypeInfo AType);
Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const Ref<ISerialisateurParametre>& AElement);

namespace cv_detail {

template <class T>
struct EstRef : std::false_type {};
template <class I>
struct EstRef<Ref<I>> : std::true_type
{
    using Interface = I;
};

template <class T>
struct EstTableauDynamique : std::false_type {};
template <class E>
struct EstTableauDynamique<QList<E>> : std::true_type
{
    using Element = E;
};
template <class E>
struct EstTableauDynamique<std::vector<E>> : std::true_type
{
    using Element = E;
};

template <class T>
struct EstTableauFixe : std::false_type {};
template <class E, std::size_t N>
struct EstTableauFixe<std::array<E, N>> : std::true_type
{
    using Element = E;
    static constexpr Integer Nombre = Integer(N);
};

template <class T>
struct EstTableauOuvert : std::false_type {};
template <class E>
struct EstTableauOuvert<TTableauOuvert<E>> : std::true_type
{
    using Element = E;
};

template <class T>
constexpr bool EstObjet = std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class I>
const TAccesInterface* AccesInterfaceDe()
{
    static const TAccesInterface acces{
        [](const void* p) { return Ref<IInterface>(static_cast<const Ref<I>*>(p)->Get()); },
        [](void* p, IInterface* v) { *static_cast<Ref<I>*>(p) = Supports<I>(v); },
    };
    return &acces;
}

template <class U>
const TAccesObjet* AccesObjetDe()
{
    static const TAccesObjet acces{
        [](const void* p) -> TObject* { return *static_cast<U* const*>(p); },
        [](void* p, TObject* o) {
            U* u = o ? dynamic_cast<U*>(o) : nullptr;
            if (o && !u)
                return false;
            *static_cast<U**>(p) = u;
            return true;
        },
    };
    return &acces;
}

template <class C, class E>
const TAccesTableauDynamique* AccesTableauDe()
{
    static_assert(!std::is_same_v<C, std::vector<bool>>, "std::vector<bool> has no addressable elements");
    static const TAccesTableauDynamique acces{
        [](const void* p) { return Integer(static_cast<const C*>(p)->size()); },
        [](void* p, Integer i) -> void* { return &(*static_cast<C*>(p))[i]; },
        [](const void* p, Integer i) -> const void* { return &static_cast<const C*>(p)->at(i); },
        [](void* p, Integer n, ISerialisateurParametre*) { *static_cast<C*>(p) = C(std::size_t(n)); },
        [](const void* p) {
            if constexpr (std::is_same_v<C, QList<E>>) {
                const C* l = static_cast<const C*>(p);
                return !l->isEmpty() && !l->isDetached();
            } else {
                return false;
            }
        },
    };
    return &acces;
}

const TAccesTableauDynamique* AccesOctets();

} // namespace cv_detail

// The serializer of a value of C++ type T (a parameter, a result, an
// element): nil when no kind carries T.
template <class T>
Ref<ISerialisateurParametre> SerialisateurPour()
{
    using V = std::remove_cv_t<T>;
    if constexpr (cv_detail::EstRef<V>::value) {
        using I = typename cv_detail::EstRef<V>::Interface;
        auto* s = Nouveau<TSerialisateurParametreInterface>(I::IID);
        s->DefinirForme(FormeDe<V>(), cv_detail::AccesInterfaceDe<I>());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (cv_detail::EstObjet<V>) {
        auto* s = Nouveau<TSerialisateurParametreObject>();
        s->DefinirForme(cv_detail::AccesObjetDe<std::remove_cv_t<std::remove_pointer_t<V>>>());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (std::is_same_v<V, QByteArray>) {
        Ref<ISerialisateurParametre> element = SerialisateurPour<Byte>();
        auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(element);
        s->DefinirForme(FormeDe<V>(), cv_detail::AccesOctets());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (cv_detail::EstTableauDynamique<V>::value) {
        using E = typename cv_detail::EstTableauDynamique<V>::Element;
        Ref<ISerialisateurParametre> element = SerialisateurPour<E>();
        if (!element)
            return {};
        auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(element);
        s->DefinirForme(FormeDe<V>(), cv_detail::AccesTableauDe<V, E>());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (cv_detail::EstTableauFixe<V>::value) {
        using E = typename cv_detail::EstTableauFixe<V>::Element;
        static_assert(sizeof(V) == sizeof(E) * cv_detail::EstTableauFixe<V>::Nombre);
        Ref<ISerialisateurParametre> element = SerialisateurPour<E>();
        if (!element)
            return {};
        return NouveauRef<ISerialisateurParametre, TSerialisateurParametreTableauTailleFixe>(cv_detail::EstTableauFixe<V>::Nombre, element);
    } else if constexpr (cv_detail::EstTableauOuvert<V>::value) {
        using E = typename cv_detail::EstTableauOuvert<V>::Element;
        static_assert(sizeof(V) == sizeof(TypeTableauOuvert));
        Ref<ISerialisateurParametre> element = SerialisateurPour<E>();
        if (!element)
            return {};
        return CreerSerialisateurTableauOuvert(element);
    } else {
        Ref<ISerialisateurParametre> s = SerialisateurDeType(TypeInfo<V>());
        if (!s)
            return s;
        // The C++ form of the value where it is not the stored image.
        if (auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(ObjetDe(s))) {
            if constexpr (std::is_trivially_copyable_v<V>)
                raw->DefinirForme(FormeDe<V>());
        } else if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(ObjetDe(s))) {
            record->DefinirForme(FormeDe<V>());
        }
        return s;
    }
}

// Declares the meta-information of every serializer kind, so that they can
// be read back.
void InitialiserUnite_ParametresSerialisation();
