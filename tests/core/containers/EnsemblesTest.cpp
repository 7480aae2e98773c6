#include "core/containers/Ensembles.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cards = std::vector<Cardinal>;

Cards Valeurs(const TypeEnsembleCardinal& s)
{
    const TCardinalDynArray items = s.Items();
    return Cards(items.begin(), items.end());
}

TypeEnsembleCardinal Ens(const Cards& v)
{
    return TypeEnsembleCardinal::Create(v);
}

std::vector<std::string> Textes(const TStringDynArray& l)
{
    std::vector<std::string> r;
    for (const QString& s : l)
        r.push_back(s.toStdString());
    return r;
}

// ---------------------------------------------------------------------------
// Storage: growth, capacity, creation

TEST(EnsembleCardinal, CapaciteCroitA8PuisDeMoitie)
{
    struct Cas
    {
        int nombre;
        Integer capacite;
    };
    const std::vector<Cas> cas = {{1, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 18}, {19, 27}, {28, 40}, {41, 60}};
    for (const Cas& c : cas) {
        TypeEnsembleCardinal s;
        for (int i = 0; i < c.nombre; ++i)
            EXPECT_TRUE(s.Add(Cardinal(i)));
        EXPECT_EQ(s.Count(), c.nombre);
        EXPECT_EQ(s.Capacite(), c.capacite) << c.nombre << " valeurs";
    }
}

TEST(EnsembleCardinal, ClearGardeLaCapacite)
{
    TypeEnsembleCardinal s = Ens({1, 2, 3, 4, 5, 6, 7, 8, 9});
    s.Add(10);
    const Integer capacite = s.Capacite();
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Capacite(), capacite);
    EXPECT_FALSE(s.Contains(1));
}

TEST(EnsembleCardinal, CreateTrieEtDedoublonneAvecUneCapaciteExacte)
{
    const TypeEnsembleCardinal s = Ens({3, 1, 3});
    EXPECT_EQ(Valeurs(s), (Cards{1, 3}));
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Capacite(), 3);

    TypeEnsembleCardinal t = Ens({9, 9, 9, 9});
    t.Assign({5, 4});
    EXPECT_EQ(Valeurs(t), (Cards{4, 5}));
    EXPECT_EQ(t.Capacite(), 2);
}

TEST(EnsembleCardinal, OrdreNonSigne)
{
    const TypeEnsembleCardinal s = Ens({0x80000000u, 0xFFFFFFFFu, 0, 0x7FFFFFFFu});
    EXPECT_EQ(Valeurs(s), (Cards{0, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}));
    EXPECT_EQ(s[-1], 0xFFFFFFFFu);
    EXPECT_EQ(s[0], 0u);
    EXPECT_TRUE(s.Contains(0xFFFFFFFFu));
}

// Against an ordered reference in every insertion order: catches shifting,
// searching and growth errors at once.
TEST(EnsembleCardinal, AddEtRemoveSuiventUnEnsembleDeReference)
{
    std::mt19937 alea(1234);
    std::uniform_int_distribution<Cardinal> tirage(0, 300);
    TypeEnsembleCardinal s;
    std::set<Cardinal> reference;
    for (int i = 0; i < 3000; ++i) {
        const Cardinal v = tirage(alea);
        if (i % 3 == 2)
            EXPECT_EQ(s.Remove(v), reference.erase(v) == 1);
        else
            EXPECT_EQ(s.Add(v), reference.insert(v).second);
    }
    EXPECT_EQ(Valeurs(s), Cards(reference.begin(), reference.end()));
    for (Cardinal v = 0; v <= 301; ++v)
        EXPECT_EQ(s.Contains(v), reference.count(v) == 1) << v;
}

TEST(EnsembleCardinal, AddDUneValeurPresenteNeChangeRien)
{
    TypeEnsembleCardinal s = Ens({2, 4});
    EXPECT_FALSE(s.Add(4));
    EXPECT_FALSE(s.Add(2));
    EXPECT_EQ(s.Count(), 2);
}

TEST(EnsembleCardinal, AddNotSortedEtAddDeTableauDonnentLeMemeEnsemble)
{
    TypeEnsembleCardinal a = Ens({10, 20});
    TypeEnsembleCardinal b = a;
    a.AddNotSorted({30, 5, 20, 5});
    b.Add(TCardinalDynArray{30, 5, 20, 5});
    EXPECT_EQ(Valeurs(a), (Cards{5, 10, 20, 30}));
    EXPECT_TRUE(a == b);
}

// ---------------------------------------------------------------------------
// Positions and searches

TEST(EnsembleCardinal, LectureIndexee)
{
    const TypeEnsembleCardinal s = Ens({10, 20, 30});
    struct Cas
    {
        Integer position;
        bool valide;
        Cardinal valeur;
    };
    const std::vector<Cas> cas = {{0, true, 10}, {2, true, 30}, {-1, true, 30}, {-3, true, 10},
                                  {3, false, 0}, {-4, false, 0}, {100, false, 0}};
    for (const Cas& c : cas) {
        if (c.valide) {
            EXPECT_EQ(s.GetVal(c.position), c.valeur) << c.position;
        } else {
            try {
                s.GetVal(c.position);
                ADD_FAILURE() << "pas d'erreur pour " << c.position;
            } catch (const ERangeError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
            }
        }
    }
    EXPECT_THROW(TypeEnsembleCardinal().GetVal(0), ERangeError);
}

TEST(EnsembleCardinal, FindPosDonneLaPlaceDInsertion)
{
    const TypeEnsembleCardinal s = Ens({10, 20, 30});
    struct Cas
    {
        Cardinal x;
        bool trouve;
        Integer position;
    };
    const std::vector<Cas> cas = {{5, false, 0}, {10, true, 0}, {15, false, 1}, {30, true, 2}, {31, false, 3}};
    for (const Cas& c : cas) {
        Integer position = -99;
        EXPECT_EQ(s.FindPos(c.x, position), c.trouve) << c.x;
        EXPECT_EQ(position, c.position) << c.x;
    }
    Integer position = -99;
    EXPECT_FALSE(TypeEnsembleCardinal().FindPos(7, position));
    EXPECT_EQ(position, 0);
}

TEST(EnsembleCardinal, DichotomyRepartDeSaBorneInferieure)
{
    const TypeEnsembleCardinal s = Ens({10, 20, 30, 40});
    Integer position = 0;
    // From position 2 on, 10 is no longer visible: it would go at 2.
    EXPECT_FALSE(s.Dichotomy(10, position, 2));
    EXPECT_EQ(position, 2);
    EXPECT_TRUE(s.Dichotomy(40, position, 2));
    EXPECT_EQ(position, 3);
    // A bound before the set searches all of it.
    EXPECT_TRUE(s.Dichotomy(10, position, -5));
    EXPECT_EQ(position, 0);
}

TEST(EnsembleCardinal, IsEqualTientCompteDeLOrdre)
{
    const TypeEnsembleCardinal s = Ens({1, 2, 3});
    EXPECT_TRUE(s.IsEqual({1, 2, 3}));
    EXPECT_FALSE(s.IsEqual({3, 2, 1}));
    EXPECT_FALSE(s.IsEqual({1, 2}));
    EXPECT_FALSE(s.IsEqual({1, 2, 3, 3}));
    EXPECT_TRUE(Ens({7}).IsEqual({7}));
    EXPECT_TRUE(TypeEnsembleCardinal().IsEqual({}));
}

TEST(EnsembleCardinal, RemoveEtDelete)
{
    TypeEnsembleCardinal s = Ens({1, 2, 3, 4});
    EXPECT_FALSE(s.Remove(9));
    EXPECT_EQ(s.Count(), 4);
    EXPECT_TRUE(s.Remove(2));
    EXPECT_EQ(Valeurs(s), (Cards{1, 3, 4}));
    EXPECT_EQ(s.Delete(-1), 4u);
    EXPECT_EQ(s.Delete(0), 1u);
    EXPECT_EQ(Valeurs(s), (Cards{3}));
    EXPECT_EQ(s.Capacite(), 4); // the capacity never shrinks

    EXPECT_THROW(s.Delete(1), ERangeError);
    EXPECT_THROW(s.Delete(-2), ERangeError);
    EXPECT_EQ(Valeurs(s), (Cards{3}));
}

TEST(EnsembleCardinal, RemoveDUnEnsembleCompteLesValeursRetirees)
{
    TypeEnsembleCardinal s = Ens({1, 2, 3, 4});
    EXPECT_EQ(s.Remove(Ens({2, 4, 6, 8})), 2);
    EXPECT_EQ(Valeurs(s), (Cards{1, 3}));
    s.Remove(TCardinalDynArray{3, 3, 99});
    EXPECT_EQ(Valeurs(s), (Cards{1}));
    EXPECT_EQ(s.Add(Ens({0, 1, 2})), 2);
    EXPECT_EQ(Valeurs(s), (Cards{0, 1, 2}));
}

// ---------------------------------------------------------------------------
// Set algebra

struct CasAlgebre
{
    const char* nom;
    Cards a, b, unionAB, differenceAB, intersectionAB;
    bool inclus, strictementInclus, egal;
};

class AlgebreEnsembles : public ::testing::TestWithParam<CasAlgebre>
{
};

TEST_P(AlgebreEnsembles, OperateursEtMethodes)
{
    const CasAlgebre& c = GetParam();
    const TypeEnsembleCardinal a = Ens(c.a);
    const TypeEnsembleCardinal b = Ens(c.b);

    EXPECT_EQ(Valeurs(a + b), c.unionAB);
    EXPECT_EQ(Valeurs(a - b), c.differenceAB);
    EXPECT_EQ(Valeurs(a * b), c.intersectionAB);
    EXPECT_EQ(a <= b, c.inclus);
    EXPECT_EQ(a < b, c.strictementInclus);
    EXPECT_EQ(b > a, c.strictementInclus);
    EXPECT_EQ(a == b, c.egal);
    EXPECT_EQ(a != b, !c.egal);
    EXPECT_EQ(a.Intersects(b), !c.intersectionAB.empty());
    EXPECT_EQ(a.Intersects(TCardinalDynArray(c.b.begin(), c.b.end())), !c.intersectionAB.empty());

    // The methods agree with the operators and answer the counts moved.
    TypeEnsembleCardinal u = a;
    EXPECT_EQ(u.Add(b), Integer(c.unionAB.size() - c.a.size()));
    EXPECT_EQ(Valeurs(u), c.unionAB);
    TypeEnsembleCardinal d = a;
    EXPECT_EQ(d.Remove(b), Integer(c.a.size() - c.differenceAB.size()));
    EXPECT_EQ(Valeurs(d), c.differenceAB);
    TypeEnsembleCardinal i = a;
    i.Intersect(b);
    EXPECT_EQ(Valeurs(i), c.intersectionAB);
    TypeEnsembleCardinal j = a;
    j.Intersect(TCardinalDynArray(c.b.begin(), c.b.end()));
    EXPECT_EQ(Valeurs(j), c.intersectionAB);

    // The operands are unchanged.
    EXPECT_EQ(Valeurs(a), c.a);
    EXPECT_EQ(Valeurs(b), c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AlgebreEnsembles,
    ::testing::Values(
        CasAlgebre{"vides", {}, {}, {}, {}, {}, true, false, true},
        CasAlgebre{"videAGauche", {}, {1, 2}, {1, 2}, {}, {}, true, true, false},
        CasAlgebre{"videADroite", {1, 2}, {}, {1, 2}, {1, 2}, {}, false, false, false},
        CasAlgebre{"identiques", {1, 5, 9}, {1, 5, 9}, {1, 5, 9}, {}, {1, 5, 9}, true, false, true},
        CasAlgebre{"disjoints", {1, 3, 5}, {2, 4, 6}, {1, 2, 3, 4, 5, 6}, {1, 3, 5}, {}, false, false, false},
        CasAlgebre{"sousEnsemble", {2, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {}, {2, 4}, true, true, false},
        CasAlgebre{"surEnsemble", {1, 2, 3, 4}, {2, 4}, {1, 2, 3, 4}, {1, 3}, {2, 4}, false, false, false},
        CasAlgebre{"chevauchement", {1, 2, 3, 10}, {3, 4, 10, 0xFFFFFFFFu}, {1, 2, 3, 4, 10, 0xFFFFFFFFu}, {1, 2}, {3, 10},
                   false, false, false},
        CasAlgebre{"memeTailleDifferents", {1, 2}, {1, 3}, {1, 2, 3}, {2}, {1}, false, false, false}),
    [](const ::testing::TestParamInfo<CasAlgebre>& info) { return std::string(info.param.nom); });

TEST(EnsembleCardinal, AlgebreAvecSoiMeme)
{
    TypeEnsembleCardinal a = Ens({1, 2, 3});
    EXPECT_TRUE((a - a).IsEmpty());
    EXPECT_EQ(Valeurs(a + a), (Cards{1, 2, 3}));
    EXPECT_EQ(a.Add(a), 0);
    EXPECT_EQ(a.Remove(a), 3);
    EXPECT_TRUE(a.IsEmpty());
}

// ---------------------------------------------------------------------------
// Copy-on-write and iteration

struct Ecriture
{
    const char* nom;
    std::function<void(TypeEnsembleCardinal&)> appliquer;
};

const std::vector<Ecriture>& Ecritures()
{
    static const std::vector<Ecriture> e = {
        {"Add", [](TypeEnsembleCardinal& s) { s.Add(15); }},
        {"AddEnTete", [](TypeEnsembleCardinal& s) { s.Add(0); }},
        {"AddEnsemble", [](TypeEnsembleCardinal& s) { s.Add(Ens({7, 8})); }},
        {"AddTableau", [](TypeEnsembleCardinal& s) { s.Add(TCardinalDynArray{7, 8}); }},
        {"AddNotSorted", [](TypeEnsembleCardinal& s) { s.AddNotSorted({8, 7}); }},
        {"Remove", [](TypeEnsembleCardinal& s) { s.Remove(20); }},
        {"RemoveEnsemble", [](TypeEnsembleCardinal& s) { s.Remove(Ens({10})); }},
        {"Delete", [](TypeEnsembleCardinal& s) { s.Delete(0); }},
        {"Clear", [](TypeEnsembleCardinal& s) { s.Clear(); }},
        {"Assign", [](TypeEnsembleCardinal& s) { s.Assign({99}); }},
        {"Intersect", [](TypeEnsembleCardinal& s) { s.Intersect(Ens({10})); }},
        {"ItemsByRef", [](TypeEnsembleCardinal& s) { s._ItemsByRef(); }},
    };
    return e;
}

// The same values in storage of exactly their count (every insertion
// reallocates) and in storage with spare room (insertions write in place,
// where sharing matters).
std::vector<std::pair<const char*, TypeEnsembleCardinal>> Departs()
{
    TypeEnsembleCardinal avecReserve;
    for (Cardinal v : {10u, 20u, 30u})
        avecReserve.Add(v);
    return {{"capaciteExacte", Ens({10, 20, 30})}, {"avecReserve", avecReserve}};
}

TEST(EnsembleCardinal, LesCopiesSontIndependantes)
{
    for (const auto& [depart, valeur] : Departs()) {
        for (const Ecriture& e : Ecritures()) {
            TypeEnsembleCardinal original = valeur;
            TypeEnsembleCardinal copie = original;
            e.appliquer(original);
            EXPECT_EQ(Valeurs(copie), (Cards{10, 20, 30})) << depart << ", écriture sur l'original : " << e.nom;

            TypeEnsembleCardinal original2 = valeur;
            TypeEnsembleCardinal copie2 = original2;
            e.appliquer(copie2);
            EXPECT_EQ(Valeurs(original2), (Cards{10, 20, 30})) << depart << ", écriture sur la copie : " << e.nom;
        }
    }
}

TEST(EnsembleCardinal, UneBoucleVoitLEtatDuDebut)
{
    for (const auto& [depart, valeur] : Departs()) {
        for (const Ecriture& e : Ecritures()) {
            TypeEnsembleCardinal s = valeur;
            Cards vus;
            for (Cardinal v : s) {
                vus.push_back(v);
                e.appliquer(s);
            }
            EXPECT_EQ(vus, (Cards{10, 20, 30})) << depart << ", " << e.nom;
        }
    }
}

TEST(EnsembleCardinal, IterateurMoveNextGetCurrent)
{
    TypeEnsembleCardinal s = Ens({3, 1, 2});
    TypeEnsembleCardinal::TIterateurFwd it = s.GetEnumerator();
    s.Add(0);
    Cards vus;
    while (it.MoveNext())
        vus.push_back(it.GetCurrent());
    EXPECT_EQ(vus, (Cards{1, 2, 3}));

    TypeEnsembleCardinal vide;
    EXPECT_FALSE(vide.GetEnumerator().MoveNext());
}

// ---------------------------------------------------------------------------
// Reads

TEST(EnsembleCardinal, ItemsEstUneCopieExacte)
{
    TypeEnsembleCardinal s = Ens({1, 2});
    s.Add(3); // capacity 8 now
    TCardinalDynArray items = s.Items();
    EXPECT_EQ(items.size(), 3);
    items[0] = 42;
    EXPECT_EQ(s[0], 1u);
    EXPECT_TRUE(TypeEnsembleCardinal().Items().isEmpty());
}

TEST(EnsembleCardinal, ItemsByRefRogneSansCopier)
{
    TypeEnsembleCardinal s = Ens({1, 2});
    s.Add(3);
    ASSERT_EQ(s.Capacite(), 8);
    const TCardinalDynArray premier = s._ItemsByRef();
    EXPECT_EQ(premier.size(), 3);
    EXPECT_EQ(s.Capacite(), 3);
    const TCardinalDynArray second = s._ItemsByRef();
    EXPECT_EQ(premier.constData(), second.constData());
}

TEST(EnsembleCardinal, GetItemsParIntervalleEtFiltre)
{
    const TypeEnsembleCardinal s = Ens({1, 2, 3, 4, 5, 6});
    const auto pairs = [](const Cardinal& v) { return v % 2 == 0; };
    struct Cas
    {
        Integer debut, apresFin;
        bool filtre;
        Cards attendu;
    };
    const std::vector<Cas> cas = {
        {0, 0, false, {1, 2, 3, 4, 5, 6}}, {0, 0, true, {2, 4, 6}},  {2, 4, false, {3, 4}},
        {-2, 0, false, {5, 6}},           {0, -1, false, {1, 2, 3, 4, 5}}, {1, -1, true, {2, 4}},
        {3, 3, false, {}},
    };
    for (const Cas& c : cas) {
        const TCardinalDynArray r =
            s.GetItems(c.debut, c.apresFin, c.filtre ? TypeEnsembleCardinal::TypeMethodeFiltre(pairs) : nullptr);
        EXPECT_EQ(Cards(r.begin(), r.end()), c.attendu) << c.debut << ".." << c.apresFin;
    }
    EXPECT_THROW(s.GetItems(7, 0, nullptr), ERangeError);
    EXPECT_THROW(s.GetItems(0, 7, nullptr), ERangeError);
    EXPECT_THROW(s.GetItems(-7, 0, nullptr), ERangeError);
}

TEST(EnsembleCardinal, Extract)
{
    const TypeEnsembleCardinal s = Ens({1, 2, 3, 4});
    const TypeEnsembleCardinal rien = s.Extract([](const Cardinal&) { return false; });
    EXPECT_TRUE(rien.IsEmpty());
    TypeEnsembleCardinal grands = s.Extract([](const Cardinal& v) { return v > 2; });
    EXPECT_EQ(Valeurs(grands), (Cards{3, 4}));
    EXPECT_EQ(grands.Capacite(), 2);
    grands.Add(0);
    EXPECT_EQ(Valeurs(grands), (Cards{0, 3, 4}));
    EXPECT_EQ(Valeurs(s.Extract(nullptr)), (Cards{1, 2, 3, 4}));
}

// ---------------------------------------------------------------------------
// The other instances

TEST(EnsembleInteger, OrdreSigne)
{
    TypeEnsembleInteger s = TypeEnsembleInteger::Create({5, -1, 0});
    const TIntegerDynArray items = s.Items();
    EXPECT_EQ(std::vector<Integer>(items.begin(), items.end()), (std::vector<Integer>{-1, 0, 5}));
    EXPECT_TRUE(s.Add(-2147483647 - 1));
    EXPECT_EQ(s[0], -2147483647 - 1);
    EXPECT_EQ(s[-1], 5);
    EXPECT_TRUE(TypeEnsembleInteger::Create({-1, 0}) <= s);
    EXPECT_EQ((s - TypeEnsembleInteger::Create({0})).Count(), 3);
}

TEST(EnsembleIntegerCardinal, OrdreParGenrePuisNumero)
{
    using P = TypeIntegerCardinal;
    TypeEnsembleIntegerCardinal s =
        TypeEnsembleIntegerCardinal::Create({P::Create(2, 5), P::Create(1, 7), P::Create(2, 0), P::Create(-1, 9)});
    const TIntegerCardinalDynArray items = s.Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], P::Create(-1, 9));
    EXPECT_EQ(items[1], P::Create(1, 7));
    EXPECT_EQ(items[2], P::Create(2, 0));
    EXPECT_EQ(items[3], P::Create(2, 5));

    TypeEnsembleIntegerCardinal t;
    t.Add(P::Create(5, 2));
    EXPECT_FALSE(t.Contains(P::Create(2, 5)));
    EXPECT_TRUE(t.Contains(P::Create(5, 2)));
    EXPECT_FALSE(t.Add(P::Create(5, 2)));
    EXPECT_TRUE(t.Add(P::Create(5, 0xFFFFFFFFu)));
    EXPECT_EQ(t.Items().last(), P::Create(5, 0xFFFFFFFFu));
}

TEST(EnsembleIntegerCardinal, TableauIntegerCardinal)
{
    using P = TypeIntegerCardinal;
    const TIntegerCardinalDynArray t = TableauIntegerCardinal(3, {10, 4});
    EXPECT_EQ(t, (TIntegerCardinalDynArray{P::Create(3, 10), P::Create(3, 4)}));
    const TypeEnsembleIntegerCardinal s = TypeEnsembleIntegerCardinal::Create(t);
    EXPECT_EQ(s.Items(), (TIntegerCardinalDynArray{P::Create(3, 4), P::Create(3, 10)}));
    EXPECT_TRUE(TableauIntegerCardinal(1, {}).isEmpty());
}

TEST(EnsembleString, ComparaisonLocaleSensibleALaCasse)
{
    TypeEnsembleString s;
    EXPECT_TRUE(s.Add(QStringLiteral("Paris")));
    EXPECT_TRUE(s.Add(QStringLiteral("paris")));
    EXPECT_FALSE(s.Add(QStringLiteral("paris")));
    EXPECT_EQ(s.Count(), 2);
    EXPECT_TRUE(s.Contains(QStringLiteral("Paris")));
    EXPECT_FALSE(s.Contains(QStringLiteral("PARIS")));
}

TEST(EnsembleString, OrdreLinguistiqueEtNonParCodes)
{
    // In code-unit order "B" would come before "a", and "é" after "f".
    const TypeEnsembleString s = TypeEnsembleString::Create(
        {QStringLiteral("f"), QStringLiteral("B"), QStringLiteral("é"), QStringLiteral("a"), QStringLiteral("e")});
    EXPECT_EQ(Textes(s.Items()), (std::vector<std::string>{"a", "B", "e", "é", "f"}));
    EXPECT_TRUE(s.Contains(QStringLiteral("é")));
    EXPECT_TRUE(s.Intersects({QStringLiteral("x"), QStringLiteral("B")}));
    EXPECT_FALSE(s.Intersects({QStringLiteral("x"), QStringLiteral("b")}));
}

TEST(EnsembleString, GrowGardeLesPlusPetites)
{
    TypeEnsembleString s = TypeEnsembleString::Create({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    TypeEnsembleString copie = s;
    s.Grow(2);
    EXPECT_EQ(Textes(s.Items()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.Capacite(), 2);
    s.Grow(10);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Capacite(), 10);
    EXPECT_EQ(copie.Count(), 3);
}

class TObjetTrace : public TObject
{
    CV_CLASSE(TObjetTrace, TObject)

    TObjetTrace() = default;
    TObjetTrace(std::vector<TObjetTrace*>* journal, bool echouer) : FJournal(journal), FEchouer(echouer) {}

    void BeforeDestruction() override
    {
        FJournal->push_back(this);
        if (FEchouer) {
            FEchouer = false;
            throw Exception(QStringLiteral("refus"));
        }
    }

private:
    std::vector<TObjetTrace*>* FJournal = nullptr;
    bool FEchouer = false;
};

TEST(EnsembleObjet, IdentiteEtFreeObjects)
{
    std::vector<TObjetTrace*> journal;
    std::vector<TObjetTrace*> objets;
    for (int i = 0; i < 4; ++i)
        objets.push_back(Nouveau<TObjetTrace>(&journal, false));
    TypeEnsembleObjet s;
    for (TObjetTrace* o : objets)
        EXPECT_TRUE(s.Add(o));
    EXPECT_FALSE(s.Add(objets[2]));
    EXPECT_TRUE(s.Remove(objets[3])); // removing never frees
    EXPECT_TRUE(journal.empty());
    Liberer(objets[3]);
    journal.clear();

    s.FreeObjects();
    EXPECT_TRUE(s.IsEmpty());
    std::vector<TObjetTrace*> attendu(objets.begin(), objets.begin() + 3);
    std::sort(attendu.begin(), attendu.end(), [](auto* a, auto* b) {
        return reinterpret_cast<qint64>(a) < reinterpret_cast<qint64>(b);
    });
    EXPECT_EQ(journal, attendu);

    TypeEnsembleObjet vide;
    EXPECT_NO_THROW(vide.FreeObjects());
}

TEST(EnsembleObjet, FreeObjectsVideLEnsembleMemeEnCasDEchec)
{
    std::vector<TObjetTrace*> journal;
    TObjetTrace* a = Nouveau<TObjetTrace>(&journal, false);
    TObjetTrace* b = Nouveau<TObjetTrace>(&journal, true);
    TObjetTrace* c = Nouveau<TObjetTrace>(&journal, false);
    TypeEnsembleObjet s = TypeEnsembleObjet::Create({a, b, c});
    EXPECT_THROW(s.FreeObjects(), Exception);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(journal.size(), 3u); // the others were freed all the same
    Liberer(b);                    // refused once; it goes the second time
}

class TClasseA : public TObject
{
    CV_CLASSE(TClasseA, TObject)
};
class TClasseB : public TClasseA
{
    CV_CLASSE(TClasseB, TClasseA)
};

TEST(EnsembleClasse, IdentiteDesClasses)
{
    TypeEnsembleClasse s;
    EXPECT_TRUE(s.Add(TClasseA::Classe()));
    EXPECT_FALSE(s.Add(TClasseA::Classe()));
    EXPECT_FALSE(s.Contains(TClasseB::Classe()));
    EXPECT_TRUE(s.Add(TClasseB::Classe()));
    EXPECT_EQ(s.Items().size(), 2);
    Integer position = -1;
    EXPECT_TRUE(s.Dichotomy(TClasseB::Classe(), position, 0));
}

} // namespace
