#pragma once
// Week domains: the weeks of the school year on which something holds, as
// one 64-bit word whose bit n is week n (1..62). The most used value type of
// the data model: every operation on a single domain is a few bit operations
// on that word, with no allocation.
//
// Bits 0 and 63 belong to no week. Valid data never holds them, but the
// operations that take a bit number accept 0..63, so their results are
// fixed for those bits too: EstVide and NombreCycles see them, the week
// scans (PremierCycle, runs, text form) do not.

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"
#include "core/containers/ConteneursValeurs.h"
#include "core/object/Interfaces.h"
#include "core/serialization/Comparateurs.h"
#include "core/serialization/Formateur.h"

#include <QList>
#include <QString>

#include <array>
#include <bit>

// A week number, 1..62.
using TypeNumeroCycle = Byte;
// A set of weeks; its 8 stored bytes are the little-endian word of the domain.
using TypeNumerosCycles = TEnsembleIntervalle<1, 62>;
static_assert(sizeof(TypeNumerosCycles) == 8 && TypeNumerosCycles::TailleOctets == 8);

struct IMetaInfo;

namespace cv_domaine {

inline constexpr int CycleMin = 1;
inline constexpr int CycleMax = 62;
// Bits 1..62: every week.
inline constexpr UInt64 MasqueCycles = UINT64_C(0x7FFFFFFFFFFFFFFE);
// Bits 1..63: what the rank operations scan.
inline constexpr UInt64 MasqueBits1a63 = ~UInt64(1);

// The set's stored image is the word itself (bit n of byte n div 8 is bit n
// of the little-endian word), so the two views convert by copying the bytes.
static_assert(std::endian::native == std::endian::little, "domains assume a little-endian word");
constexpr UInt64 MotDe(const TypeNumerosCycles& cycles) { return std::bit_cast<UInt64>(cycles); }
constexpr TypeNumerosCycles CyclesDe(UInt64 mot) { return std::bit_cast<TypeNumerosCycles>(mot); }

// Bits lo..hi of the word, both within 0..63 and lo <= hi.
constexpr UInt64 Plage(int lo, int hi) { return (~UInt64(0) >> (63 - hi)) & (~UInt64(0) << lo); }

// Bits debut..fin clipped to 0..63; 0 for a reversed or outside pair.
constexpr UInt64 PlageBornee(Int64 debut, Int64 fin)
{
    if (fin < debut || fin < 0 || debut > 63)
        return 0;
    return Plage(int(debut < 0 ? 0 : debut), int(fin > 63 ? 63 : fin));
}

constexpr UInt64 BitDe(Int64 cycle) { return (cycle >= 0 && cycle <= 63) ? UInt64(1) << cycle : 0; }

constexpr Integer ComparerMots(UInt64 a, UInt64 b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The lowest run of weeks 1..62 of the word, as bits; 0 when no week is set.
constexpr UInt64 PremiereSerie(UInt64 mot)
{
    const UInt64 semaines = mot & MasqueCycles;
    if (!semaines)
        return 0;
    const int premier = std::countr_zero(semaines);
    const int longueur = std::countr_one(semaines >> premier);
    return Plage(premier, premier + longueur - 1);
}

QString VersTexte(UInt64 mot);
bool DepuisTexte(const QString& texte, UInt64& mot);
TIntegerDynArray VersTableau(UInt64 mot);

} // namespace cv_domaine

// The record shared by TypeDomaine and TypeOldDomaine: two type identities
// (the old one only travels in record forms of older bases) with the same
// operations. Operators mix a domain with a TypeNumerosCycles on either side,
// never the two identities with each other.
template <class Marque>
struct TDomaineCycles
{
    UInt64 Valeur = 0;

    constexpr TDomaineCycles() = default;
    constexpr TDomaineCycles(const TypeNumerosCycles& ACycles) : Valeur(cv_domaine::MotDe(ACycles)) {}
    constexpr explicit TDomaineCycles(UInt64 AValeur) : Valeur(AValeur) {}

    constexpr operator TypeNumerosCycles() const { return cv_domaine::CyclesDe(Valeur); }
    constexpr explicit operator UInt64() const { return Valeur; }

    // The set view of the same word.
    constexpr TypeNumerosCycles Cycles() const { return cv_domaine::CyclesDe(Valeur); }
    constexpr void SetCycles(const TypeNumerosCycles& ACycles) { Valeur = cv_domaine::MotDe(ACycles); }

    // Set bits of the whole word, bits 0 and 63 included.
    constexpr Integer NombreCycles() const { return std::popcount(Valeur); }
    // Lowest week 1..62; 0 when none.
    constexpr Integer PremierCycle() const
    {
        const UInt64 s = Valeur & cv_domaine::MasqueCycles;
        return s ? std::countr_zero(s) : 0;
    }
    // Highest week 1..62; 0 when none.
    constexpr Integer DernierCycle() const
    {
        const UInt64 s = Valeur & cv_domaine::MasqueCycles;
        return s ? 63 - std::countl_zero(s) : 0;
    }
    // The words as unsigned numbers: the domain with the highest differing
    // week is the greater.
    static constexpr Integer Comparer(const TDomaineCycles& AGauche, const TDomaineCycles& ADroite)
    {
        return cv_domaine::ComparerMots(AGauche.Valeur, ADroite.Valeur);
    }
    constexpr void Vider() { Valeur = 0; }
    // A word holding only bit 0 or 63 is not empty.
    constexpr Boolean EstVide() const { return Valeur == 0; }

    // "[1..3,5,7..8]"; "[]" when empty.
    QString ToString() const { return cv_domaine::VersTexte(Valeur); }
    // Reads the text form; on failure the weeks read before the bad piece stay.
    Boolean FromString(const QString& AChaine) { return cv_domaine::DepuisTexte(AChaine, Valeur); }
    // The set bit numbers 1..63, ascending.
    TIntegerDynArray ToDynArray() const { return cv_domaine::VersTableau(Valeur); }

    constexpr void AjouterCycle(Integer ACycle) { Valeur |= cv_domaine::BitDe(ACycle); }
    constexpr void EnleverCycle(Integer ACycle) { Valeur &= ~cv_domaine::BitDe(ACycle); }
    constexpr void AjouterDomaine(const TDomaineCycles& ADomaine) { Valeur |= ADomaine.Valeur; }
    constexpr void EnleverDomaine(const TDomaineCycles& ADomaine) { Valeur &= ~ADomaine.Valeur; }
    constexpr void Intersecter(const TDomaineCycles& ADomaine) { Valeur &= ADomaine.Valeur; }
    // A reversed pair adds nothing; bits above 63 are ignored.
    constexpr void AjouterIntervalle(Integer ACycleDebut, Integer ACycleFin)
    {
        Valeur |= cv_domaine::PlageBornee(ACycleDebut, ACycleFin);
    }
    constexpr Boolean Contient(Integer ACycle) const { return (Valeur & cv_domaine::BitDe(ACycle)) != 0; }
    constexpr Boolean EstDisjoint(const TDomaineCycles& ADomaine) const { return (Valeur & ADomaine.Valeur) == 0; }
    void FromArray(TTableauOuvert<Integer> ACycles)
    {
        Vider();
        for (Integer c : ACycles)
            AjouterCycle(c);
    }

    // Equality of the words (the reversed mixed form comes from the rewrite rules).
    friend constexpr bool operator==(const TDomaineCycles& a, const TDomaineCycles& b) { return a.Valeur == b.Valeur; }
    friend constexpr bool operator==(const TDomaineCycles& a, const TypeNumerosCycles& b) { return a.Valeur == cv_domaine::MotDe(b); }

    // Inclusion: every bit of the left is in the right.
    friend constexpr bool operator<=(const TDomaineCycles& a, const TDomaineCycles& b) { return (a.Valeur & ~b.Valeur) == 0; }
    friend constexpr bool operator<=(const TDomaineCycles& a, const TypeNumerosCycles& b) { return a <= TDomaineCycles(b); }
    friend constexpr bool operator<=(const TypeNumerosCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a) <= b; }
    friend constexpr bool operator>=(const TDomaineCycles& a, const TDomaineCycles& b) { return b <= a; }
    friend constexpr bool operator>=(const TDomaineCycles& a, const TypeNumerosCycles& b) { return TDomaineCycles(b) <= a; }
    friend constexpr bool operator>=(const TypeNumerosCycles& a, const TDomaineCycles& b) { return b <= TDomaineCycles(a); }

    friend constexpr TDomaineCycles operator+(const TDomaineCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a.Valeur | b.Valeur); }
    friend constexpr TDomaineCycles operator+(const TDomaineCycles& a, const TypeNumerosCycles& b) { return a + TDomaineCycles(b); }
    friend constexpr TDomaineCycles operator+(const TypeNumerosCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a) + b; }
    friend constexpr TDomaineCycles operator-(const TDomaineCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a.Valeur & ~b.Valeur); }
    friend constexpr TDomaineCycles operator-(const TDomaineCycles& a, const TypeNumerosCycles& b) { return a - TDomaineCycles(b); }
    friend constexpr TDomaineCycles operator-(const TypeNumerosCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a) - b; }
    friend constexpr TDomaineCycles operator*(const TDomaineCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a.Valeur & b.Valeur); }
    friend constexpr TDomaineCycles operator*(const TDomaineCycles& a, const TypeNumerosCycles& b) { return a * TDomaineCycles(b); }
    friend constexpr TDomaineCycles operator*(const TypeNumerosCycles& a, const TDomaineCycles& b) { return TDomaineCycles(a) * b; }
};

struct MarqueDomaine;
struct MarqueOldDomaine;

using TypeDomaine = TDomaineCycles<MarqueDomaine>;
// The domain of record forms written before version 13.0.0 (weeks 1..52).
using TypeOldDomaine = TDomaineCycles<MarqueOldDomaine>;

static_assert(sizeof(TypeDomaine) == 8 && std::is_trivially_copyable_v<TypeDomaine> && std::is_standard_layout_v<TypeDomaine>);

// Weeks 1..62.
inline constexpr TypeDomaine DomaineTousLesCycles{cv_domaine::MasqueCycles};

using TDomaineDynArray = QList<TypeDomaine>;
using TypeNumerosCyclesDynArray = QList<TypeNumerosCycles>;

// Both travel as their 8-byte word: a record of one 64-bit field.
CV_ENREGISTREMENT(TypeDomaine, Valeur)
CV_ENREGISTREMENT(TypeOldDomaine, Valeur)

// One signed 32-bit value per week, indexed by week 1..62.
struct TypeIntegerParCycle
{
    std::array<Integer, cv_domaine::CycleMax> Valeurs{};

    // A week outside 1..62 raises ERangeError.
    Integer& operator[](Integer ACycle)
    {
        Verifier(ACycle);
        return Valeurs[std::size_t(ACycle - cv_domaine::CycleMin)];
    }
    const Integer& operator[](Integer ACycle) const
    {
        Verifier(ACycle);
        return Valeurs[std::size_t(ACycle - cv_domaine::CycleMin)];
    }
    friend bool operator==(const TypeIntegerParCycle&, const TypeIntegerParCycle&) = default;

private:
    static void Verifier(Integer ACycle)
    {
        if (ACycle < cv_domaine::CycleMin || ACycle > cv_domaine::CycleMax)
            LeverErreurEtendue();
    }
};

// A fixed array of 62 Integer (248 bytes).
PTypeInfo cv_TypeInfoDe(TypeIntegerParCycle*);

// ---------------------------------------------------------------------------
// Free operations.

// One step of a multi-key sort: false when the domains are equal, so the
// caller falls to its next key.
constexpr Boolean ComparerDomainesParValeur(const TypeDomaine& AGauche, const TypeDomaine& ADroite, Integer& AResultat)
{
    AResultat = TypeDomaine::Comparer(AGauche, ADroite);
    return AResultat != 0;
}

// Earliest weeks first: the first week held by one domain only decides, -1
// when the left holds it. Words that differ only in bits 0 or 63 are
// "different" with an output of 0.
constexpr Boolean ComparerDomainesParCycle(const TypeDomaine& AGauche, const TypeDomaine& ADroite, Integer& AResultat)
{
    AResultat = 0;
    if (AGauche.Valeur == ADroite.Valeur)
        return false;
    const UInt64 differents = (AGauche.Valeur ^ ADroite.Valeur) & cv_domaine::MasqueCycles;
    if (differents) {
        const UInt64 premier = differents & (~differents + 1);
        AResultat = (AGauche.Valeur & premier) ? -1 : 1;
    }
    return true;
}

TypeDomaine DomaineDepuisCycles(TTableauOuvert<Integer> ACycles);

// The merge function of the maps that accumulate a domain per key.
constexpr TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return A + B;
}

TypeNumerosCyclesDynArray NumerosCyclesEnTableau(TTableauOuvert<TypeDomaine> ADomaines);

// The first N set bits from bit 1 upwards; empty for 0; every bit 1..63 of
// the domain when N is negative or at least its count.
constexpr TypeDomaine DomainePremiersCycles(const TypeDomaine& ADomaine, Integer ANombre)
{
    const UInt64 bits = ADomaine.Valeur & cv_domaine::MasqueBits1a63;
    if (ANombre == 0)
        return TypeDomaine();
    if (ANombre < 0 || ANombre >= std::popcount(bits))
        return TypeDomaine(bits);
    UInt64 reste = bits;
    for (Integer i = 0; i < ANombre; ++i)
        reste &= reste - 1;
    return TypeDomaine(bits & ~reste);
}

// The bit number of the R-th set bit (from 1) among bits 1..63; 0 when the
// domain has fewer or R is not positive.
constexpr Integer CycleDeRang(const TypeDomaine& ADomaine, Integer ARang)
{
    UInt64 bits = ADomaine.Valeur & cv_domaine::MasqueBits1a63;
    if (ARang <= 0 || ARang > std::popcount(bits))
        return 0;
    for (Integer i = 1; i < ARang; ++i)
        bits &= bits - 1;
    return std::countr_zero(bits);
}

// The first unbroken run of weeks: its first and last week (0, 0 when the
// domain holds no week) and whether it is the whole word.
constexpr void PremiereSerieDeCycles(const TypeDomaine& ADomaine, Integer& ACycleDebut, Integer& ACycleFin, Boolean& AEstContinu)
{
    ACycleDebut = 0;
    ACycleFin = 0;
    AEstContinu = false;
    const UInt64 serie = cv_domaine::PremiereSerie(ADomaine.Valeur);
    if (!serie)
        return;
    ACycleDebut = std::countr_zero(serie);
    ACycleFin = 63 - std::countl_zero(serie);
    AEstContinu = serie == ADomaine.Valeur;
}

constexpr void PremiereSerieDeCycles(const TypeDomaine& ADomaine, Integer& ACycleDebut, Integer& ACycleFin)
{
    Boolean continu = false;
    PremiereSerieDeCycles(ADomaine, ACycleDebut, ACycleFin, continu);
}

// The unbroken runs of weeks 1..62, in week order.
TDomaineDynArray DecouperEnSeries(const TypeDomaine& ADomaine);

// ---------------------------------------------------------------------------
// Class-level operations.

class TMethodesDomaine
{
public:
    TMethodesDomaine() = delete;

    // One unbroken run of weeks and nothing else; false when empty.
    static constexpr Boolean EstContinu(const TypeDomaine& ADomaine)
    {
        const UInt64 serie = cv_domaine::PremiereSerie(ADomaine.Valeur);
        return serie != 0 && serie == ADomaine.Valeur;
    }
    static constexpr void SupprimerLesCycles(Cardinal ADebut, Cardinal AFin, TypeDomaine& ADomaine)
    {
        ADomaine.Valeur &= ~cv_domaine::PlageBornee(ADebut, AFin);
    }
    // The first ANombreCycles weeks 1..62 of the domain.
    static constexpr TypeDomaine PremiersCycles(const TypeDomaine& ADomaine, Integer ANombreCycles)
    {
        UInt64 semaines = ADomaine.Valeur & cv_domaine::MasqueCycles;
        if (ANombreCycles <= 0)
            return TypeDomaine();
        if (ANombreCycles >= std::popcount(semaines))
            return TypeDomaine(semaines);
        UInt64 reste = semaines;
        for (Integer i = 0; i < ANombreCycles; ++i)
            reste &= reste - 1;
        return TypeDomaine(semaines & ~reste);
    }
};

class TMethodesIntegerParCycle
{
public:
    TMethodesIntegerParCycle() = delete;

    // The weeks of ADomaine whose value is strictly above ASeuil.
    static TypeDomaine DomaineDepassantSeuil(const TypeIntegerParCycle& AValeurs, Integer ASeuil, const TypeDomaine& ADomaine);
};

// The parameter method table of the domain (typed parameter values).
class TMethodesDomaine_
{
public:
    TMethodesDomaine_() = delete;

    // ALiberer has no meaning for a domain.
    static void Vider(TypeDomaine& AValeur, Boolean ALiberer);
    static Boolean EstValeurNulle(const TypeDomaine& AValeur);
    // The unsigned order of the words, kept for mode 1 and reversed for every
    // other mode (the other simple types reverse on mode 1). AParam is not read.
    static Integer Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, Integer AMode, const Ref<IInterface>& AParam);
    // "TypeDomaineCycle" {FD21BE7B-9DA5-4D7D-B227-617B58CCAEBF}.
    static Ref<IMetaInfo> DeclarerMetaInfo();
    // The domain travels as its 64-bit word.
    static Integer Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TypeDomaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

// Companions through which the type-driven comparers, serializers and text
// forms handle the domain (declared on the type at unit start).
class TComparerDomaine : public TComparerDecl
{
public:
    TComparateur_ GetComparateur() const override;
};

class TSerializerDomaine : public TSerializerDecl
{
public:
    TSerialiseur_ GetSerialiseur() const override;
};

class TStringReprDomaine : public TStringReprDecl
{
public:
    // ToString of the domain; reading the text form back stays the framework's.
    QString ToStringRepr(const void* AValeur) const override;
};

// Registers the domain's meta-information at start-up.
void InitialiserUnite_Type_Domaine();
