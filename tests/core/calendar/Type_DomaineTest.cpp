#include "core/calendar/Type_Domaine.h"

#include "compat/rtl/Exceptions.h"
#include "core/object/MetaInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstring>
#include <ostream>
#include <random>
#include <type_traits>

template <class M>
void PrintTo(const TDomaineCycles<M>& d, std::ostream* os)
{
    *os << d.ToString().toStdString() << " (0x" << std::hex << d.Valeur << std::dec << ")";
}

namespace {

TypeDomaine D(std::initializer_list<int> cycles)
{
    TypeDomaine d;
    for (int c : cycles)
        d.AjouterCycle(c);
    return d;
}

constexpr TypeDomaine M(UInt64 mot)
{
    return TypeDomaine(mot);
}

template <class A, class X>
concept Unissables = requires(A a, X x) {
    { a + x } -> std::same_as<std::conditional_t<std::is_same_v<A, TypeNumerosCycles>, X, A>>;
};

constexpr UInt64 B(int n)
{
    return UInt64(1) << n;
}

// ---------------------------------------------------------------------------
// Storage and type identities

TEST(TypeDomaineStockage, EnsembleDeCyclesEstLeMotPetitBoutiste)
{
    TypeNumerosCycles cycles;
    cycles.Inclure(1).Inclure(8).Inclure(9).Inclure(62);
    const UInt64 attendu = B(1) | B(8) | B(9) | B(62);
    ASSERT_EQ(TypeNumerosCycles::TailleOctets, 8);
    UInt64 image = 0;
    std::memcpy(&image, cycles.Octets(), 8);
    EXPECT_EQ(image, attendu) << "bit n du mot petit-boutiste = semaine n";
    const quint8 octets[8] = {0x02, 0x03, 0, 0, 0, 0, 0, 0x40};
    EXPECT_EQ(std::memcmp(cycles.Octets(), octets, 8), 0);

    const TypeDomaine d = cycles;
    EXPECT_EQ(d.Valeur, attendu);
    EXPECT_EQ(TypeNumerosCycles(d), cycles);
    EXPECT_EQ(UInt64(d), attendu);
    EXPECT_TRUE(d.Cycles().Contient(62));
    EXPECT_FALSE(d.Cycles().Contient(2));

    // Bits 0 and 63 survive the trip through the set view.
    const TypeDomaine bords = M(B(0) | B(63) | B(5));
    EXPECT_EQ(TypeDomaine(bords.Cycles()).Valeur, bords.Valeur);
    TypeDomaine e;
    e.SetCycles(bords.Cycles());
    EXPECT_EQ(e, bords);
}

TEST(TypeDomaineStockage, InformationsDeType)
{
    PTypeInfo domaine = TypeInfo<TypeDomaine>();
    ASSERT_TRUE(domaine);
    EXPECT_EQ(domaine->Kind, tkRecord);
    EXPECT_EQ(domaine->Nom, QStringLiteral("TypeDomaine"));
    EXPECT_EQ(domaine->TailleDelphi, 8);
    ASSERT_EQ(domaine->Champs.size(), 1u);
    EXPECT_EQ(domaine->Champs[0].Type, TypeInfo<UInt64>());
    EXPECT_EQ(domaine->Champs[0].OffsetDelphi, 0);

    PTypeInfo ancien = TypeInfo<TypeOldDomaine>();
    EXPECT_NE(ancien, domaine);
    EXPECT_EQ(ancien->Nom, QStringLiteral("TypeOldDomaine"));
    EXPECT_EQ(ancien->TailleDelphi, 8);

    PTypeInfo cycles = TypeInfo<TypeNumerosCycles>();
    EXPECT_EQ(cycles->Kind, tkSet);
    EXPECT_EQ(cycles->TailleDelphi, 8);

    PTypeInfo parCycle = TypeInfo<TypeIntegerParCycle>();
    EXPECT_EQ(parCycle->Kind, tkArray);
    EXPECT_EQ(parCycle->NbElements, 62);
    EXPECT_EQ(parCycle->TailleDelphi, 248);
    EXPECT_EQ(parCycle->ElemType, TypeInfo<Integer>());
}

TEST(TypeDomaineStockage, DeuxIdentitesMemesOperations)
{
    static_assert(!std::is_same_v<TypeDomaine, TypeOldDomaine>);
    static_assert(!std::is_convertible_v<TypeOldDomaine, TypeDomaine>);
    static_assert(!std::is_convertible_v<TypeDomaine, TypeOldDomaine>);
    static_assert(!std::is_convertible_v<UInt64, TypeDomaine>, "a word becomes a domain only explicitly");
    static_assert(std::is_convertible_v<TypeNumerosCycles, TypeOldDomaine>);
    static_assert(!Unissables<TypeOldDomaine, TypeDomaine>, "the two identities do not mix");
    static_assert(!Unissables<TypeDomaine, TypeOldDomaine>);
    static_assert(Unissables<TypeNumerosCycles, TypeDomaine> && Unissables<TypeDomaine, TypeNumerosCycles>);

    TypeOldDomaine ancien;
    ancien.AjouterIntervalle(1, 52);
    EXPECT_EQ(ancien.Valeur, UINT64_C(0x1FFFFFFFFFFFFE));
    EXPECT_EQ(ancien.ToString(), QStringLiteral("[1..52]"));
    EXPECT_EQ(ancien.DernierCycle(), 52);
    TypeOldDomaine autre;
    EXPECT_TRUE(autre.FromString(QStringLiteral("[3,50..52]")));
    EXPECT_EQ((ancien - autre).NombreCycles(), 48);
}

TEST(TypeDomaineStockage, Constantes)
{
    static_assert(DomaineTousLesCycles.Valeur == UINT64_C(0x7FFFFFFFFFFFFFFE));
    static_assert(DomaineTousLesCycles.NombreCycles() == 62);
    static_assert(TypeDomaine().EstVide());
    // Single-domain operations evaluate at compile time.
    static_assert([] {
        TypeDomaine d;
        d.AjouterIntervalle(3, 5);
        d.EnleverCycle(4);
        return d.Valeur == (B(3) | B(5)) && CycleDeRang(d, 2) == 5 && !TMethodesDomaine::EstContinu(d);
    }());
}

// ---------------------------------------------------------------------------
// Operators, with TypeNumerosCycles on either side

TEST(TypeDomaineOperateurs, TableDesOperateurs)
{
    struct Cas
    {
        TypeDomaine a, b;
        UInt64 union_, difference, intersection;
        bool egal, inclus, contient;
    };
    const TypeDomaine vide;
    const TypeDomaine tous = DomaineTousLesCycles;
    const Cas cas[] = {
        {vide, vide, 0, 0, 0, true, true, true},
        {vide, D({1}), B(1), 0, 0, false, true, false},
        {D({1}), vide, B(1), B(1), 0, false, false, true},
        {D({1, 2, 3}), D({3, 4}), B(1) | B(2) | B(3) | B(4), B(1) | B(2), B(3), false, false, false},
        {D({2, 3}), D({1, 2, 3, 4}), B(1) | B(2) | B(3) | B(4), 0, B(2) | B(3), false, true, false},
        {D({5, 62}), D({5, 62}), B(5) | B(62), 0, B(5) | B(62), true, true, true},
        {tous, D({17}), tous.Valeur, tous.Valeur & ~B(17), B(17), false, false, true},
        {M(B(0) | B(63)), tous, ~UInt64(0), B(0) | B(63), 0, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " / " + ::testing::PrintToString(c.b));
        const TypeNumerosCycles ea = c.a, eb = c.b;

        EXPECT_EQ((c.a + c.b).Valeur, c.union_);
        EXPECT_EQ((c.a + eb).Valeur, c.union_);
        EXPECT_EQ((ea + c.b).Valeur, c.union_);
        EXPECT_EQ((c.a - c.b).Valeur, c.difference);
        EXPECT_EQ((c.a - eb).Valeur, c.difference);
        EXPECT_EQ((ea - c.b).Valeur, c.difference);
        EXPECT_EQ((c.a * c.b).Valeur, c.intersection);
        EXPECT_EQ((c.a * eb).Valeur, c.intersection);
        EXPECT_EQ((ea * c.b).Valeur, c.intersection);

        EXPECT_EQ(c.a == c.b, c.egal);
        EXPECT_EQ(c.a == eb, c.egal);
        EXPECT_EQ(ea == c.b, c.egal);
        EXPECT_EQ(c.a != c.b, !c.egal);
        EXPECT_EQ(ea != c.b, !c.egal);

        EXPECT_EQ(c.a <= c.b, c.inclus);
        EXPECT_EQ(c.a <= eb, c.inclus);
        EXPECT_EQ(ea <= c.b, c.inclus);
        EXPECT_EQ(c.a >= c.b, c.contient);
        EXPECT_EQ(c.a >= eb, c.contient);
        EXPECT_EQ(ea >= c.b, c.contient);

        EXPECT_EQ(c.a.EstDisjoint(c.b), c.intersection == 0);

        TypeDomaine x = c.a;
        x.AjouterDomaine(c.b);
        EXPECT_EQ(x.Valeur, c.union_);
        x = c.a;
        x.EnleverDomaine(c.b);
        EXPECT_EQ(x.Valeur, c.difference);
        x = c.a;
        x.Intersecter(c.b);
        EXPECT_EQ(x.Valeur, c.intersection);
    }
}

TEST(TypeDomaineOperateurs, MotExplicite)
{
    const TypeDomaine d(UINT64_C(0x8000000000000001));
    EXPECT_EQ(UInt64(d), UINT64_C(0x8000000000000001));
    EXPECT_FALSE(d.EstVide());
    EXPECT_EQ(d.NombreCycles(), 2);
    EXPECT_EQ(d.PremierCycle(), 0);
}

// ---------------------------------------------------------------------------
// Week scans and single-bit methods

TEST(TypeDomaineMethodes, PremierDernierNombre)
{
    struct Cas
    {
        UInt64 mot;
        int premier, dernier, nombre;
        bool vide;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, true},
        {DomaineTousLesCycles.Valeur, 1, 62, 62, false},
        {B(62), 62, 62, 1, false},
        {B(1), 1, 1, 1, false},
        {B(7) | B(40), 7, 40, 2, false},
        // Stray bits: seen by EstVide and NombreCycles, never by the scans.
        {B(0), 0, 0, 1, false},
        {B(63), 0, 0, 1, false},
        {B(0) | B(63) | B(30), 30, 30, 3, false},
        {~UInt64(0), 1, 62, 64, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        const TypeDomaine d = M(c.mot);
        EXPECT_EQ(d.PremierCycle(), c.premier);
        EXPECT_EQ(d.DernierCycle(), c.dernier);
        EXPECT_EQ(d.NombreCycles(), c.nombre);
        EXPECT_EQ(d.EstVide(), c.vide);
        EXPECT_EQ(TMethodesDomaine_::EstValeurNulle(d), c.vide);
    }
}

TEST(TypeDomaineMethodes, CyclesHorsSemainesEtBornes)
{
    struct Cas
    {
        int cycle;
        UInt64 bit; // what AjouterCycle sets; 0 for nothing
    };
    const Cas cas[] = {{-1, 0}, {0, B(0)}, {1, B(1)}, {62, B(62)}, {63, B(63)}, {64, 0}, {1000, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cycle);
        TypeDomaine d;
        d.AjouterCycle(c.cycle);
        EXPECT_EQ(d.Valeur, c.bit);
        EXPECT_EQ(d.Contient(c.cycle), c.bit != 0);
        TypeDomaine plein(~UInt64(0));
        plein.EnleverCycle(c.cycle);
        EXPECT_EQ(plein.Valeur, ~c.bit);
    }
    TypeDomaine zero;
    zero.AjouterCycle(0);
    EXPECT_FALSE(zero.EstVide());
    EXPECT_EQ(zero.PremierCycle(), 0);
    EXPECT_EQ(zero.ToString(), QStringLiteral("[]"));
    EXPECT_EQ(CycleDeRang(zero, 1), 0);
}

TEST(TypeDomaineMethodes, AjouterIntervalle)
{
    struct Cas
    {
        int debut, fin;
        UInt64 attendu;
    };
    const Cas cas[] = {
        {1, 62, DomaineTousLesCycles.Valeur},
        {62, 62, B(62)},
        {5, 3, 0},
        {3, 5, B(3) | B(4) | B(5)},
        {60, 70, B(60) | B(61) | B(62) | B(63)},
        {64, 70, 0},
        {0, 0, B(0)},
        {-5, 1, B(0) | B(1)},
        {0, 63, ~UInt64(0)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.debut << ".." << c.fin);
        TypeDomaine d;
        d.AjouterIntervalle(c.debut, c.fin);
        EXPECT_EQ(d.Valeur, c.attendu);
        TypeDomaine e = DomaineTousLesCycles;
        TMethodesDomaine::SupprimerLesCycles(Cardinal(std::max(c.debut, 0)), Cardinal(std::max(c.fin, 0)), e);
        if (c.debut >= 0) {
            EXPECT_EQ(e.Valeur, DomaineTousLesCycles.Valeur & ~c.attendu);
        }
    }
    TypeDomaine e = DomaineTousLesCycles;
    TMethodesDomaine::SupprimerLesCycles(4000000000u, 4000000001u, e);
    EXPECT_EQ(e, DomaineTousLesCycles);
}

TEST(TypeDomaineMethodes, TableauxDeCycles)
{
    EXPECT_TRUE(TypeDomaine().ToDynArray().isEmpty());
    const TIntegerDynArray tous = DomaineTousLesCycles.ToDynArray();
    ASSERT_EQ(tous.size(), 62);
    for (int i = 0; i < 62; ++i)
        EXPECT_EQ(tous[i], i + 1);
    EXPECT_EQ(M(B(0) | B(3) | B(63)).ToDynArray(), (TIntegerDynArray{3, 63})) << "bit 0 n'est pas une semaine";

    TypeDomaine d = D({40});
    d.FromArray({9, 2, 9, 64, -3, 0});
    EXPECT_EQ(d.Valeur, B(0) | B(2) | B(9)) << "FromArray vide d'abord, puis AjouterCycle de chacun";
    EXPECT_EQ(DomaineDepuisCycles(TIntegerDynArray{1, 62}), D({1, 62}));
    EXPECT_TRUE(DomaineDepuisCycles({}).EstVide());

    const TypeNumerosCyclesDynArray ensembles = NumerosCyclesEnTableau(TDomaineDynArray{D({1}), TypeDomaine(), DomaineTousLesCycles});
    ASSERT_EQ(ensembles.size(), 3);
    EXPECT_EQ(TypeDomaine(ensembles[0]), D({1}));
    EXPECT_TRUE(ensembles[1].EstVide());
    EXPECT_EQ(ensembles[2].Nombre(), 62);
}

// ---------------------------------------------------------------------------
// Text form

TEST(TypeDomaineTexte, Ecriture)
{
    struct Cas
    {
        TypeDomaine d;
        const char* texte;
    };
    const Cas cas[] = {
        {TypeDomaine(), "[]"},
        {D({1, 2, 3, 5, 7, 8}), "[1..3,5,7..8]"},
        {D({7}), "[7]"},
        {D({7, 8}), "[7..8]"},
        {DomaineTousLesCycles, "[1..62]"},
        {D({1, 62}), "[1,62]"},
        {D({61, 62}), "[61..62]"},
        {M(B(0) | B(2)), "[2]"},
        // A stray bit 63 neither shows nor hides the run that reaches week 62.
        {M(B(60) | B(61) | B(62) | B(63)), "[60..62]"},
        {M(B(63)), "[]"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.d.ToString(), QString::fromLatin1(c.texte)) << c.d.Valeur;
}

TEST(TypeDomaineTexte, LectureReussie)
{
    struct Cas
    {
        const char* texte;
        UInt64 attendu;
    };
    const Cas cas[] = {
        {"[]", 0},
        {"[1..62]", UINT64_C(0x7FFFFFFFFFFFFFFE)},
        {"[1..3,5,7..8]", D({1, 2, 3, 5, 7, 8}).Valeur},
        {"[5..3]", 0},
        {"[5..3,9]", B(9)},
        {"[7,]", B(7)},
        {"[62]", B(62)},
        {"[3,3,2..4]", B(2) | B(3) | B(4)},
        {"[07]", B(7)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        TypeDomaine d = D({20, 21});
        EXPECT_TRUE(d.FromString(QString::fromLatin1(c.texte)));
        EXPECT_EQ(d.Valeur, c.attendu);
    }
}

TEST(TypeDomaineTexte, LectureEchoue)
{
    struct Cas
    {
        const char* texte;
        UInt64 reste; // the weeks read before the bad piece
    };
    const Cas cas[] = {
        {"", 0},
        {"[", 0},
        {"]", 0},
        {"1..5", 0},
        {"[1..5", 0},
        {"1..5]", 0},
        {"[0]", 0},
        {"[63]", 0},
        {"[1,,2]", B(1)},
        {"[,]", 0},
        {"[,1]", 0},
        {"[3,0..2]", B(3)},
        {"[3,4..63]", B(3)},
        {"[1..]", 0},
        {"[..4]", 0},
        {"[1..2..3]", 0},
        {"[2,x]", B(2)},
        {"[ 2]", 0},
        {"[-1]", 0},
        {"[+1]", 0},
        {"[1 ]", 0},
        {"[4,99999999999]", B(4)},
        {"(1)", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        TypeDomaine d = D({20, 21});
        EXPECT_FALSE(d.FromString(QString::fromLatin1(c.texte)));
        EXPECT_EQ(d.Valeur, c.reste);
    }
}

TEST(TypeDomaineTexte, AllerRetourSurMotsQuelconques)
{
    std::mt19937_64 alea(20240601);
    for (int i = 0; i < 2000; ++i) {
        // Sparse and dense words alike, stray bits included.
        UInt64 mot = alea();
        if (i % 3 == 0)
            mot &= alea();
        if (i % 3 == 1)
            mot |= alea();
        const TypeDomaine d = M(mot);
        const QString texte = d.ToString();
        TypeDomaine relu;
        ASSERT_TRUE(relu.FromString(texte)) << texte.toStdString();
        ASSERT_EQ(relu.Valeur, mot & cv_domaine::MasqueCycles) << texte.toStdString();
        ASSERT_FALSE(texte.contains(u' '));
    }
}

// ---------------------------------------------------------------------------
// Runs

TEST(TypeDomaineSeries, PremiereSerieEtContinuite)
{
    struct Cas
    {
        UInt64 mot;
        int debut, fin;
        bool continu;
    };
    const Cas cas[] = {
        {0, 0, 0, false},
        {D({3, 4, 5}).Valeur, 3, 5, true},
        {D({3, 5}).Valeur, 3, 3, false},
        {DomaineTousLesCycles.Valeur, 1, 62, true},
        {D({62}).Valeur, 62, 62, true},
        {D({1, 2, 10, 11}).Valeur, 1, 2, false},
        {B(0) | D({3, 4}).Valeur, 3, 4, false},
        {B(63) | D({61, 62}).Valeur, 61, 62, false},
        {B(0), 0, 0, false},
        {B(63), 0, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        Integer debut = -1, fin = -1;
        Boolean continu = true;
        PremiereSerieDeCycles(M(c.mot), debut, fin, continu);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(continu, c.continu);
        Integer debut2 = -1, fin2 = -1;
        PremiereSerieDeCycles(M(c.mot), debut2, fin2);
        EXPECT_EQ(debut2, c.debut);
        EXPECT_EQ(fin2, c.fin);
        EXPECT_EQ(TMethodesDomaine::EstContinu(M(c.mot)), c.continu);
    }
}

TEST(TypeDomaineSeries, DecouperEnSeries)
{
    struct Cas
    {
        UInt64 mot;
        std::vector<UInt64> series;
    };
    const Cas cas[] = {
        {0, {}},
        {D({3, 5}).Valeur, {B(3), B(5)}},
        {D({1, 2, 3, 5, 7, 8}).Valeur, {B(1) | B(2) | B(3), B(5), B(7) | B(8)}},
        {DomaineTousLesCycles.Valeur, {DomaineTousLesCycles.Valeur}},
        // Stray bits start no run (and must not stall the split).
        {B(63), {}},
        {B(0), {}},
        {B(0) | B(63) | B(62), {B(62)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        const TDomaineDynArray series = DecouperEnSeries(M(c.mot));
        ASSERT_EQ(std::size_t(series.size()), c.series.size());
        for (std::size_t i = 0; i < c.series.size(); ++i)
            EXPECT_EQ(series[qsizetype(i)].Valeur, c.series[i]);
    }
    // Every other week: the most runs a domain can hold.
    TypeDomaine alterne;
    for (int w = 1; w <= 62; w += 2)
        alterne.AjouterCycle(w);
    const TDomaineDynArray series = DecouperEnSeries(alterne);
    ASSERT_EQ(series.size(), 31);
    TypeDomaine recompose;
    for (const TypeDomaine& s : series) {
        EXPECT_TRUE(TMethodesDomaine::EstContinu(s));
        EXPECT_TRUE(recompose.EstDisjoint(s));
        recompose.AjouterDomaine(s);
    }
    EXPECT_EQ(recompose, alterne);
}

// ---------------------------------------------------------------------------
// Ranks

TEST(TypeDomaineRangs, CycleDeRang)
{
    struct Cas
    {
        UInt64 mot;
        int rang, cycle;
    };
    const Cas cas[] = {
        {DomaineTousLesCycles.Valeur, 1, 1},
        {DomaineTousLesCycles.Valeur, 62, 62},
        {DomaineTousLesCycles.Valeur, 63, 0},
        {DomaineTousLesCycles.Valeur, 0, 0},
        {DomaineTousLesCycles.Valeur, -1, 0},
        {DomaineTousLesCycles.Valeur, 2147483647, 0},
        {0, 1, 0},
        {D({4, 9, 30}).Valeur, 2, 9},
        {D({4, 9, 30}).Valeur, 3, 30},
        {B(0) | B(5), 1, 5},
        {B(63) | B(5), 2, 63},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CycleDeRang(M(c.mot), c.rang), c.cycle) << c.mot << " rang " << c.rang;
}

TEST(TypeDomaineRangs, PremiersCycles)
{
    struct Cas
    {
        UInt64 mot;
        int nombre;
        UInt64 domainePremiers; // DomainePremiersCycles: bits 1..63, negative = all
        UInt64 premiers;        // TMethodesDomaine::PremiersCycles: weeks 1..62
    };
    const UInt64 tous = DomaineTousLesCycles.Valeur;
    const Cas cas[] = {
        {tous, 5, D({1, 2, 3, 4, 5}).Valeur, D({1, 2, 3, 4, 5}).Valeur},
        {tous, 0, 0, 0},
        {tous, -1, tous, 0},
        {tous, 62, tous, tous},
        {tous, 100, tous, tous},
        {0, 3, 0, 0},
        {D({4, 9, 30}).Valeur, 2, D({4, 9}).Valeur, D({4, 9}).Valeur},
        {D({4, 9, 30}).Valeur, 3, D({4, 9, 30}).Valeur, D({4, 9, 30}).Valeur},
        {B(0) | D({2, 3}).Valeur, 1, B(2), B(2)},
        {B(0) | B(63) | B(2), 5, B(63) | B(2), B(2)},
        {B(63) | B(2), 2, B(63) | B(2), B(2)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.mot << " nombre " << c.nombre);
        EXPECT_EQ(DomainePremiersCycles(M(c.mot), c.nombre).Valeur, c.domainePremiers);
        EXPECT_EQ(TMethodesDomaine::PremiersCycles(M(c.mot), c.nombre).Valeur, c.premiers);
    }
}

// ---------------------------------------------------------------------------
// Comparisons

TEST(TypeDomaineComparaisons, TroisOrdres)
{
    TypeDomaine un_a_61;
    un_a_61.AjouterIntervalle(1, 61);
    struct Cas
    {
        TypeDomaine a, b;
        int parValeur;   // TypeDomaine::Comparer
        int parCycle;    // ComparerDomainesParCycle output
        bool differents; // ComparerDomainesParCycle result
    };
    const Cas cas[] = {
        {D({62}), un_a_61, 1, 1, true},
        {D({1}), D({2, 3}), -1, -1, true},
        {TypeDomaine(), D({1}), -1, 1, true},
        {D({1}), TypeDomaine(), 1, -1, true},
        {D({5, 9}), D({5, 9}), 0, 0, false},
        {D({5, 9}), D({5, 10}), -1, -1, true},
        {D({2, 40}), D({3}), 1, -1, true},
        // Words that differ only outside weeks: different, yet no order.
        {M(B(0) | B(4)), D({4}), 1, 0, true},
        {D({4}), M(B(63) | B(4)), -1, 0, true},
        {M(B(63)), M(B(0)), 1, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " / " + ::testing::PrintToString(c.b));
        EXPECT_EQ(TypeDomaine::Comparer(c.a, c.b), c.parValeur);
        EXPECT_EQ(TypeDomaine::Comparer(c.b, c.a), -c.parValeur);

        Integer r = 99;
        EXPECT_EQ(ComparerDomainesParValeur(c.a, c.b, r), c.parValeur != 0);
        EXPECT_EQ(r, c.parValeur);

        r = 99;
        EXPECT_EQ(ComparerDomainesParCycle(c.a, c.b, r), c.differents);
        EXPECT_EQ(r, c.parCycle);

        // The parameter table keeps the order only in mode 1.
        EXPECT_EQ(TMethodesDomaine_::Comparer(c.a, c.b, 1, nullptr), c.parValeur);
        for (Integer mode : {0, 2, -1})
            EXPECT_EQ(TMethodesDomaine_::Comparer(c.a, c.b, mode, nullptr), -c.parValeur) << "mode " << mode;
    }
}

TEST(TypeDomaineComparaisons, ParCycleEgaleUnBalayageDesSemaines)
{
    std::mt19937_64 alea(7);
    for (int i = 0; i < 5000; ++i) {
        const UInt64 a = alea() & alea();
        UInt64 b = a;
        // Mostly near neighbours, so that the first difference moves around.
        b ^= B(int(alea() % 64));
        if (i % 2)
            b ^= B(int(alea() % 64));
        int attendu = 0;
        for (int w = 1; w <= 62; ++w) {
            const bool ga = (a >> w) & 1, gb = (b >> w) & 1;
            if (ga != gb) {
                attendu = ga ? -1 : 1;
                break;
            }
        }
        Integer r = 99;
        ASSERT_EQ(ComparerDomainesParCycle(M(a), M(b), r), a != b);
        ASSERT_EQ(r, attendu) << std::hex << a << " " << b;
    }
}

TEST(TypeDomaineComparaisons, TriParCyclePuisParValeur)
{
    TDomaineDynArray domaines{D({2, 3}), D({1, 40}), D({1}), D({1, 2}), D({2})};
    std::sort(domaines.begin(), domaines.end(), [](const TypeDomaine& a, const TypeDomaine& b) {
        Integer r = 0;
        ComparerDomainesParCycle(a, b, r);
        return r < 0;
    });
    // Earliest weeks first; a domain that runs out first sorts after the one
    // that still holds the next week.
    EXPECT_EQ(domaines, (TDomaineDynArray{D({1, 2}), D({1, 40}), D({1}), D({2, 3}), D({2})}));

    std::sort(domaines.begin(), domaines.end(), [](const TypeDomaine& a, const TypeDomaine& b) {
        return TypeDomaine::Comparer(a, b) < 0;
    });
    EXPECT_EQ(domaines, (TDomaineDynArray{D({1}), D({2}), D({1, 2}), D({2, 3}), D({1, 40})}));
}

// ---------------------------------------------------------------------------
// Per-week integers and the parameter method table

TEST(TypeIntegerParCycleTest, IndexeParSemaine)
{
    TypeIntegerParCycle valeurs;
    for (int w = 1; w <= 62; ++w)
        EXPECT_EQ(valeurs[w], 0);
    valeurs[1] = 10;
    valeurs[62] = 20;
    EXPECT_EQ(valeurs.Valeurs.front(), 10);
    EXPECT_EQ(valeurs.Valeurs.back(), 20);
    for (int hors : {0, 63, -1})
        EXPECT_THROW(valeurs[hors], ERangeError) << hors;
    const TypeIntegerParCycle copie = valeurs;
    EXPECT_EQ(copie, valeurs);
}

TEST(TypeIntegerParCycleTest, DomaineDepassantSeuil)
{
    TypeIntegerParCycle valeurs;
    valeurs[1] = 5;
    valeurs[2] = 6;
    valeurs[3] = 7;
    valeurs[62] = 100;
    struct Cas
    {
        TypeDomaine domaine;
        int seuil;
        TypeDomaine attendu;
    };
    const Cas cas[] = {
        {DomaineTousLesCycles, 5, D({2, 3, 62})},
        {DomaineTousLesCycles, 6, D({3, 62})},
        {D({1, 2, 62}), 6, D({62})},
        {DomaineTousLesCycles, -1, DomaineTousLesCycles},
        {DomaineTousLesCycles, 100, TypeDomaine()},
        {TypeDomaine(), -100, TypeDomaine()},
        {M(B(0) | B(63) | B(1)), -100, D({1})},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesIntegerParCycle::DomaineDepassantSeuil(valeurs, c.seuil, c.domaine), c.attendu)
            << ::testing::PrintToString(c.domaine) << " seuil " << c.seuil;
}

TEST(TMethodesDomaineParametre, ViderEtMetaInfo)
{
    TypeDomaine d = DomaineTousLesCycles;
    TMethodesDomaine_::Vider(d, true);
    EXPECT_TRUE(d.EstVide());
    d = M(B(0));
    TMethodesDomaine_::Vider(d, false);
    EXPECT_EQ(d.Valeur, 0u);

    Ref<IMetaInfo> info = TMethodesDomaine_::DeclarerMetaInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetNom(), QStringLiteral("TypeDomaineCycle"));
    EXPECT_EQ(TMethodesDomaine_::DeclarerMetaInfo(), info);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TYPEDOMAINECYCLE")), info)
        << "déclarée au démarrage du module";
    Ref<ICacheGuid> cache = info.Interroger<ICacheGuid>();
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetGuid(), GuidDe("{FD21BE7B-9DA5-4D7D-B227-617B58CCAEBF}"));
}

} // namespace
