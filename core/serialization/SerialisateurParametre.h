#pragma once
// The base of the parameter serializers and what every kind shares: the
// containers that hold a value while a call is written or read, the C++ form
// of a value, open arrays, and the check of counts read from a stream.
// ParametresSerialisation.h gathers the whole family.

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
class TTableauOuvertDistant
{
public:
    TTableauOuvertDistant() = default;
    TTableauOuvertDistant(const T* AElements, qsizetype ANombre)
    {
        FValeur.Elements = const_cast<T*>(AElements);
        FValeur.DernierIndice = Integer(ANombre) - 1;
    }
    TTableauOuvertDistant(const QList<T>& AListe) : TTableauOuvertDistant(AListe.constData(), AListe.size()) {}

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

// The accesses of the C++ types.
namespace cv_detail {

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

// The block every kind repeats: the C++ form of its value, whose size,
// alignment, construction and destruction the containers and the records
// use. A kind gives its form when it is made (or read, for the kinds whose
// form depends on what travels).
class TSerialisateurParametreForme : public TSerialisateurParametre
{
    CV_CLASSE(TSerialisateurParametreForme, TSerialisateurParametre)

    TSerialisateurParametreForme() = default;
    explicit TSerialisateurParametreForme(const TFormeValeur& AForme) : FForme(AForme) {}

    std::size_t GetTailleMemoire() override { return FForme.Taille; }
    std::size_t GetAlignementMemoire() override { return FForme.Alignement; }
    void ConstruireValeur(void* AValeur) override { FForme.ConstruireEn(AValeur); }
    void DetruireValeur(void* AValeur) override { FForme.DetruireEn(AValeur); }

protected:
    TFormeValeur FForme;
};
