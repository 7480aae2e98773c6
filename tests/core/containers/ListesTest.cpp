#include "core/containers/Listes.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using Cards = std::vector<Cardinal>;
using Ints = std::vector<Integer>;

Cards Valeurs(const TypeListeCardinal& l)
{
    const TCardinalDynArray items = l.Items();
    return Cards(items.begin(), items.end());
}

Ints Valeurs(const TypeListeInteger& l)
{
    const TIntegerDynArray items = l.Items();
    return Ints(items.begin(), items.end());
}

TypeListeCardinal Liste(const Cards& v)
{
    return TypeListeCardinal::Create(v);
}

// ---------------------------------------------------------------------------
// Storage

TEST(ListeCardinal, CapaciteCroitA8PuisDeMoitie)
{
    struct Cas
    {
        int nombre;
        Integer capacite;
    };
    const std::vector<Cas> cas = {{0, 0}, {1, 8}, {3, 8}, {8, 8}, {9, 12}, {13, 18}, {19, 27}};
    for (const Cas& c : cas) {
        TypeListeCardinal l;
        for (int i = 0; i < c.nombre; ++i)
            l.Append(7);
        EXPECT_EQ(l.Count(), c.nombre);
        EXPECT_EQ(l.Capacite(), c.capacite) << c.nombre << " éléments";
        // Create from an array appends item by item too.
        EXPECT_EQ(TypeListeCardinal::Create(Cards(c.nombre, 7)).Capacite(), c.capacite);
    }
}

TEST(ListeCardinal, AssignDUneListeCopieToutLeStockage)
{
    TypeListeCardinal a = Liste({1, 2, 3});
    TypeListeCardinal b = Liste({9});
    b.Assign(a);
    EXPECT_EQ(Valeurs(b), (Cards{1, 2, 3}));
    EXPECT_EQ(b.Capacite(), 8);
    b.Append(4);
    EXPECT_EQ(Valeurs(a), (Cards{1, 2, 3}));
    const TypeListeCardinal c = TypeListeCardinal::Create(a);
    EXPECT_TRUE(c == a);
}

TEST(ListeCardinal, GrowSetCountSetItems)
{
    TypeListeCardinal l = Liste({1, 2, 3, 4});
    l.Grow(2);
    EXPECT_EQ(Valeurs(l), (Cards{1, 2}));
    EXPECT_EQ(l.Capacite(), 2);
    l.Grow(5);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Capacite(), 5);

    l.SetCount(4);
    EXPECT_EQ(Valeurs(l), (Cards{1, 2, 0, 0}));
    EXPECT_EQ(l.Capacite(), 4);

    // Items made visible again by SetCount are zero, not what the storage
    // held before Clear.
    TypeListeCardinal m = Liste({5, 6, 7});
    m.Clear();
    m.SetCount(2);
    EXPECT_EQ(Valeurs(m), (Cards{0, 0}));

    TCardinalDynArray source{8, 9};
    m.SetItems(source);
    EXPECT_EQ(Valeurs(m), (Cards{8, 9}));
    m.SetVal(0, 1);
    EXPECT_EQ(source[0], 8u);

    EXPECT_THROW(m.Grow(-1), ERangeError);
    EXPECT_THROW(m.SetCount(-1), ERangeError);
}

// ---------------------------------------------------------------------------
// Searches and removal

TEST(ListeCardinal, RecherchesEtValeurNonTrouvee)
{
    const TypeListeCardinal l = Liste({5, 7, 5, 9, 7});
    struct Cas
    {
        const char* nom;
        std::function<Integer()> appel;
        Integer attendu;
    };
    const std::vector<Cas> cas = {
        {"IndexOf", [&] { return l.IndexOf(7); }, 1},
        {"IndexOfAbsent", [&] { return l.IndexOf(3); }, -6},
        {"IndexOfDepuis2", [&] { return l.IndexOf(7, 2); }, 4},
        {"IndexOfDepuisMoins3", [&] { return l.IndexOf(5, -3); }, 2},
        {"IndexOfDepuisLaFin", [&] { return l.IndexOf(5, 5); }, -6},
        {"IndexOfDebutAvantLaListe", [&] { return l.IndexOf(5, -99); }, 0},
        {"LastIndexOf", [&] { return l.LastIndexOf(5); }, 2},
        {"LastIndexOfAvant2", [&] { return l.LastIndexOf(5, 2); }, 0},
        {"LastIndexOfAvantLeDernier", [&] { return l.LastIndexOf(7, -1); }, 1},
        {"LastIndexOfAbsent", [&] { return l.LastIndexOf(3); }, -6},
        {"LastIndexOfBornePasseeLaFin", [&] { return l.LastIndexOf(7, 99); }, 4},
        {"ListeVide", [] { return TypeListeCardinal().IndexOf(1); }, -1},
        {"ListeVideDepuisLaFin", [] { return TypeListeCardinal().LastIndexOf(1); }, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.appel(), c.attendu) << c.nom;

    Integer position = 0;
    EXPECT_TRUE(l.Find(9, position));
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(l.Find(4, position));
    EXPECT_EQ(position, -6);
    EXPECT_TRUE(l.Contains(9));
    EXPECT_FALSE(l.Contains(4));
}

TEST(ListeCardinal, Retraits)
{
    struct Cas
    {
        const char* nom;
        std::function<Integer(TypeListeCardinal&)> retrait;
        Integer reponse;
        Cards reste;
    };
    const std::vector<Cas> cas = {
        {"RemoveOnce", [](TypeListeCardinal& l) { return l.RemoveOnce(7); }, 1, {5, 9, 7, 3}},
        {"RemoveOnceDepuisLaFin", [](TypeListeCardinal& l) { return l.RemoveOnce(7, true); }, 3, {5, 7, 9, 3}},
        {"RemoveOnceAbsent", [](TypeListeCardinal& l) { return l.RemoveOnce(4); }, -6, {5, 7, 9, 7, 3}},
        {"RemoveAll", [](TypeListeCardinal& l) { return l.RemoveAll(7); }, 2, {5, 9, 3}},
        {"RemoveAllAbsent", [](TypeListeCardinal& l) { return l.RemoveAll(4); }, 0, {5, 7, 9, 7, 3}},
        {"RemoveEvery",
         [](TypeListeCardinal& l) {
             l.RemoveEvery({7, 7});
             return 0;
         },
         0,
         {5, 9, 3}},
        {"RemoveEveryUneFois",
         [](TypeListeCardinal& l) {
             l.RemoveEvery({7, 4}, true);
             return 0;
         },
         0,
         {5, 7, 9, 3}},
        {"DeleteNegatif", [](TypeListeCardinal& l) { return Integer(l.Delete(-2)); }, 7, {5, 7, 9, 3}},
        {"DeletePremier", [](TypeListeCardinal& l) { return Integer(l.Delete(0)); }, 5, {7, 9, 7, 3}},
    };
    for (const Cas& c : cas) {
        TypeListeCardinal l = Liste({5, 7, 9, 7, 3});
        EXPECT_EQ(c.retrait(l), c.reponse) << c.nom;
        EXPECT_EQ(Valeurs(l), c.reste) << c.nom;
    }
}

TEST(ListeCardinal, PositionsHorsDeLaListe)
{
    struct Cas
    {
        const char* nom;
        std::function<void(TypeListeCardinal&)> appel;
    };
    const std::vector<Cas> cas = {
        {"GetVal", [](TypeListeCardinal& l) { l.GetVal(3); }},
        {"GetValNegatif", [](TypeListeCardinal& l) { l.GetVal(-4); }},
        {"SetVal", [](TypeListeCardinal& l) { l.SetVal(3, 0); }},
        {"SetValNegatif", [](TypeListeCardinal& l) { l.SetVal(-4, 0); }},
        {"Delete", [](TypeListeCardinal& l) { l.Delete(3); }},
        {"Insert", [](TypeListeCardinal& l) { l.Insert(4, 0); }},
        {"MovePos", [](TypeListeCardinal& l) { l.MovePos(0, 3); }},
        {"MovePosNegatif", [](TypeListeCardinal& l) { l.MovePos(-1, 0); }},
        {"ApplyIndex", [](TypeListeCardinal& l) { l.ApplyIndex({0, 3}); }},
    };
    for (const Cas& c : cas) {
        TypeListeCardinal l = Liste({1, 2, 3});
        try {
            c.appel(l);
            ADD_FAILURE() << "pas d'erreur : " << c.nom;
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue")) << c.nom;
        }
        EXPECT_EQ(Valeurs(l), (Cards{1, 2, 3})) << c.nom;
    }
}

TEST(ListeCardinal, LectureEtEcritureIndexees)
{
    TypeListeCardinal l = Liste({1, 2, 3});
    EXPECT_EQ(l[-1], 3u);
    EXPECT_EQ(l.GetVal(0), 1u);
    l.SetVal(-1, 30);
    l.SetVal(0, 10);
    EXPECT_EQ(Valeurs(l), (Cards{10, 2, 30}));
}

// ---------------------------------------------------------------------------
// Adding and moving

TEST(ListeCardinal, AddNoDup)
{
    struct Cas
    {
        Cards liste, ajouts, attendu;
    };
    const std::vector<Cas> cas = {
        {{5, 3}, {9, 3, 9}, {5, 3, 9, 9}},
        {{}, {4, 2}, {2, 4}},
        {{1, 2}, {}, {1, 2}},
        {{8, 1}, {1, 8}, {8, 1}},
        {{8, 1}, {10, 0, 5}, {8, 1, 0, 5, 10}},
    };
    for (const Cas& c : cas) {
        TypeListeCardinal l = Liste(c.liste);
        l.AddNoDup(c.ajouts);
        EXPECT_EQ(Valeurs(l), c.attendu);
    }
}

TEST(ListeCardinal, MovePos)
{
    struct Cas
    {
        Integer de, vers;
        Cards attendu;
    };
    const std::vector<Cas> cas = {
        {0, 3, {20, 30, 40, 10, 50}},
        {3, 0, {40, 10, 20, 30, 50}},
        {2, 2, {10, 20, 30, 40, 50}},
        {4, 0, {50, 10, 20, 30, 40}},
        {0, 4, {20, 30, 40, 50, 10}},
    };
    for (const Cas& c : cas) {
        TypeListeCardinal l = Liste({10, 20, 30, 40, 50});
        l.MovePos(c.de, c.vers);
        EXPECT_EQ(Valeurs(l), c.attendu) << c.de << " -> " << c.vers;
    }
}

TEST(ListeCardinal, ConcatenationEtAjoutDeSoiMeme)
{
    const TypeListeCardinal a = Liste({1, 2});
    const TypeListeCardinal somme = a + Liste({3});
    EXPECT_EQ(Valeurs(somme), (Cards{1, 2, 3}));
    EXPECT_EQ(somme.Capacite(), 3);
    EXPECT_EQ(Valeurs(a + a), (Cards{1, 2, 1, 2}));
    EXPECT_TRUE((TypeListeCardinal() + TypeListeCardinal()).IsEmpty());

    TypeListeCardinal b = Liste({1, 2, 3, 4, 5, 6, 7});
    b.Append(b);
    EXPECT_EQ(Valeurs(b), (Cards{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
    b.Append(TCardinalDynArray{8});
    EXPECT_EQ(b.Count(), 15);
}

TEST(ListeCardinal, EgaliteEtIsEqual)
{
    TypeListeCardinal a = Liste({1, 2, 3});
    TypeListeCardinal b = Liste({1, 2, 3, 4});
    EXPECT_FALSE(a == b);
    b.Delete(-1);
    EXPECT_TRUE(a == b); // spare capacity does not count
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.IsEqual({1, 2, 3}));
    EXPECT_FALSE(a.IsEqual({3, 2, 1}));
    EXPECT_FALSE(a.IsEqual({1, 2}));
}

TEST(ListeInteger, Insert)
{
    struct Cas
    {
        Integer position;
        Ints attendu;
    };
    const std::vector<Cas> cas = {
        {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}, {-1, {1, 2, 9, 3}}, {-3, {9, 1, 2, 3}}};
    for (const Cas& c : cas) {
        TypeListeInteger l = TypeListeInteger::Create({1, 2, 3});
        l.Insert(c.position, 9);
        EXPECT_EQ(Valeurs(l), c.attendu) << c.position;
    }
    TypeListeInteger pleine;
    for (Integer i = 0; i < 8; ++i)
        pleine.Append(i);
    pleine.Insert(0, -1);
    EXPECT_EQ(pleine.Capacite(), 12);
    EXPECT_EQ(pleine[0], -1);
    EXPECT_EQ(pleine[-1], 7);
    EXPECT_FALSE(pleine.IsEmpty());
    EXPECT_TRUE(TypeListeInteger().IsEmpty());
}

// ---------------------------------------------------------------------------
// Sorting

class TComparateurInverse
{
public:
    Integer Comparer(const Integer& x, const Integer& y)
    {
        ++FAppels;
        return x < y ? 1 : (x > y ? -1 : 0);
    }
    Integer PlusPetitDAbord(const Integer& x, const Integer& y) { return -1; }
    int FAppels = 0;
};

TEST(ListeInteger, TriEtPermutation)
{
    struct Cas
    {
        Ints valeurs;
    };
    const std::vector<Cas> cas = {{{}}, {{4}}, {{3, 1, 2}}, {{2, 1}}, {{1, 1, 1}}, {{5, -2, 5, 0, -2, 9, 1, 1}},
                                  {{-2147483647 - 1, 2147483647, 0}}};
    for (const Cas& c : cas) {
        TypeListeInteger l = TypeListeInteger::Create(c.valeurs);
        const TIntegerDynArray permutation = l.GetSort();
        EXPECT_EQ(Valeurs(l), c.valeurs); // GetSort leaves the list
        Ints attendu = c.valeurs;
        std::sort(attendu.begin(), attendu.end());
        TypeListeInteger triee = l;
        triee.ApplyIndex(permutation);
        EXPECT_EQ(Valeurs(triee), attendu);
        l.SortInPlace();
        EXPECT_EQ(Valeurs(l), attendu);
    }
    EXPECT_EQ(TypeListeInteger::Create({30, 10, 20}).GetSort(), (TIntegerDynArray{1, 2, 0}));
}

TEST(ListeInteger, TriSurDesDonneesAleatoires)
{
    std::mt19937 alea(42);
    for (int taille : {2, 3, 10, 100, 1000}) {
        for (int etendue : {3, 1000000}) {
            std::uniform_int_distribution<Integer> tirage(-etendue, etendue);
            Ints v(taille);
            for (Integer& x : v)
                x = tirage(alea);
            TypeListeInteger l = TypeListeInteger::Create(v);
            TypeListeInteger parPermutation = l;
            parPermutation.ApplyIndex(l.GetSort());
            l.SortInPlace();
            std::sort(v.begin(), v.end());
            EXPECT_EQ(Valeurs(l), v);
            EXPECT_EQ(Valeurs(parPermutation), v);
        }
    }
}

TEST(ListeInteger, TriAvecMethodeDeComparaison)
{
    TComparateurInverse comparateur;
    TypeListeInteger l = TypeListeInteger::Create({3, 1, 2, 5});
    l.SortInPlace(TypeListeInteger::TypeMethodeComparaisonListe::De<&TComparateurInverse::Comparer>(&comparateur));
    EXPECT_EQ(Valeurs(l), (Ints{5, 3, 2, 1}));
    EXPECT_GT(comparateur.FAppels, 0);

    // A comparison that is no order must not run out of the list.
    TypeListeInteger m = TypeListeInteger::Create({4, 8, 1, 6, 3, 3, 7});
    m.SortInPlace(TypeListeInteger::TypeMethodeComparaisonListe::De<&TComparateurInverse::PlusPetitDAbord>(&comparateur));
    Ints valeurs = Valeurs(m);
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, (Ints{1, 3, 3, 4, 6, 7, 8}));
    const TIntegerDynArray p =
        m.GetSort(TypeListeInteger::TypeMethodeComparaisonListe::De<&TComparateurInverse::PlusPetitDAbord>(&comparateur));
    Ints positions(p.begin(), p.end());
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (Ints{0, 1, 2, 3, 4, 5, 6}));
}

TEST(ListeInteger, TriDeGrandeTailleSansDebordementDePile)
{
    // Many equal items and sawtooth data are classic worst cases.
    TypeListeInteger l;
    for (Integer i = 0; i < 200000; ++i)
        l.Append(i % 2 == 0 ? i : 200000 - i);
    l.SortInPlace();
    for (Integer i = 1; i < l.Count(); ++i)
        ASSERT_LE(l[i - 1], l[i]);
}

// ---------------------------------------------------------------------------
// Copy-on-write and iteration

struct Ecriture
{
    const char* nom;
    std::function<void(TypeListeCardinal&)> appliquer;
};

const std::vector<Ecriture>& Ecritures()
{
    static const std::vector<Ecriture> e = {
        {"Append", [](TypeListeCardinal& l) { l.Append(4); }},
        {"AppendListe", [](TypeListeCardinal& l) { l.Append(l); }},
        {"Insert", [](TypeListeCardinal& l) { l.Insert(0, 4); }},
        {"Delete", [](TypeListeCardinal& l) { l.Delete(1); }},
        {"SetVal", [](TypeListeCardinal& l) { l.SetVal(0, 99); }},
        {"RemoveOnce", [](TypeListeCardinal& l) { l.RemoveOnce(2); }},
        {"RemoveAll", [](TypeListeCardinal& l) { l.RemoveAll(2); }},
        {"MovePos", [](TypeListeCardinal& l) { l.MovePos(0, 2); }},
        {"SortInPlace", [](TypeListeCardinal& l) { l.SortInPlace(); }},
        {"Clear", [](TypeListeCardinal& l) { l.Clear(); }},
        {"Grow", [](TypeListeCardinal& l) { l.Grow(1); }},
        {"SetCount", [](TypeListeCardinal& l) { l.SetCount(5); }},
        {"Assign", [](TypeListeCardinal& l) { l.Assign({7}); }},
        {"AddNoDup", [](TypeListeCardinal& l) { l.AddNoDup({0}); }},
        {"ApplyIndex", [](TypeListeCardinal& l) { l.ApplyIndex({2, 1, 0}); }},
        {"ItemsByRef", [](TypeListeCardinal& l) { l._ItemsByRef(); }},
    };
    return e;
}

TEST(ListeCardinal, LesCopiesSontIndependantes)
{
    for (const Ecriture& e : Ecritures()) {
        TypeListeCardinal original = Liste({3, 2, 1});
        TypeListeCardinal copie = original;
        e.appliquer(original);
        EXPECT_EQ(Valeurs(copie), (Cards{3, 2, 1})) << "écriture sur l'original : " << e.nom;

        TypeListeCardinal original2 = Liste({3, 2, 1});
        TypeListeCardinal copie2 = original2;
        e.appliquer(copie2);
        EXPECT_EQ(Valeurs(original2), (Cards{3, 2, 1})) << "écriture sur la copie : " << e.nom;
    }
}

TEST(ListeCardinal, UneBoucleVoitLEtatDuDebut)
{
    // Repeated writes may run out of items; only what the loop sees counts.
    const auto ecrire = [](const Ecriture& e, TypeListeCardinal& l) {
        try {
            e.appliquer(l);
        } catch (const ERangeError&) {
        }
    };
    for (const Ecriture& e : Ecritures()) {
        TypeListeCardinal l = Liste({3, 2, 1});
        Cards vus;
        for (Cardinal v : l) {
            vus.push_back(v);
            ecrire(e, l);
        }
        EXPECT_EQ(vus, (Cards{3, 2, 1})) << e.nom;

        TypeListeCardinal m = Liste({3, 2, 1});
        Cards inverses;
        for (Cardinal v : m.Rev()) {
            inverses.push_back(v);
            ecrire(e, m);
        }
        EXPECT_EQ(inverses, (Cards{1, 2, 3})) << e.nom;
    }
}

TEST(ListeCardinal, IterateurInverse)
{
    struct Cas
    {
        Cards liste, attendu;
    };
    const std::vector<Cas> cas = {{{1, 2, 3}, {3, 2, 1}}, {{}, {}}, {{5}, {5}}};
    for (const Cas& c : cas) {
        const TypeListeCardinal l = Liste(c.liste);
        Cards vus;
        TypeListeCardinal::TIterateurRev it = l.Rev().GetEnumerator();
        while (it.MoveNext())
            vus.push_back(it.GetCurrent());
        EXPECT_EQ(vus, c.attendu);
    }
}

// ---------------------------------------------------------------------------
// Object and class lists

class TClasseA : public TObject
{
    CV_CLASSE(TClasseA, TObject)
};
class TClasseB : public TClasseA
{
    CV_CLASSE(TClasseB, TClasseA)
};
class TClasseC : public TClasseA
{
    CV_CLASSE(TClasseC, TClasseA)
};

TEST(ListeClasse, OperationsDeLaListeDeClasses)
{
    TypeListeClasse l = TypeListeClasse::Create({TClasseA::Classe(), TClasseB::Classe()});
    l.Append(TClasseA::Classe());
    l.Append({TObject::Classe()});
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l.IndexOf(TClasseC::Classe()), -5);
    EXPECT_EQ(l.IndexOf(TClasseA::Classe()), 0);
    EXPECT_EQ(l.LastIndexOf(TClasseA::Classe()), 2);
    EXPECT_EQ(l.RemoveOnce(TClasseA::Classe(), true), 2);
    EXPECT_EQ(l.Delete(0), TClasseA::Classe());
    const TClassDynArray items = l.Items();
    EXPECT_EQ(items, (TClassDynArray{TClasseB::Classe(), TObject::Classe()}));
    l.Assign({TClasseC::Classe()});
    EXPECT_EQ(l.Items(), (TClassDynArray{TClasseC::Classe()}));
}

TEST(ListeObjet, IdentiteSansPropriete)
{
    TClasseA a, b;
    TypeListeObjet l = TypeListeObjet::Create({&a, &b, &a});
    EXPECT_EQ(l.RemoveAll(&a), 2);
    EXPECT_EQ(l.Items(), (TObjectDynArray{&b}));
    l.SetVal(0, &a);
    EXPECT_EQ(l[0], &a);
    EXPECT_EQ(l._ItemsByRef().size(), 1);
    l.Clear();
    EXPECT_EQ(a.ClassName(), QStringLiteral("TClasseA")); // still alive: the list owns nothing
}

} // namespace
