#include "core/containers/Mappings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

template <class It>
auto Parcourir(It AIterateur)
{
    std::vector<typename It::TypeElement> elements;
    for (auto x : AIterateur)
        elements.push_back(x);
    return elements;
}

using Cles = std::vector<Cardinal>;

// --- Missing keys ------------------------------------------------------------

TEST(MappingsCleAbsente, EveryInstanceAnswersItsEmptyValue)
{
    MappingIntegerInteger entiers = MappingIntegerInteger::Create(true);
    EXPECT_EQ(entiers.GetValue(-4), 0);
    EXPECT_FALSE(entiers.HasKey(-4));

    MappingStringObject objets = MappingStringObject::Create(false);
    EXPECT_EQ(objets.GetValue(u"x"_s), nullptr);

    MappingIntegerEnsembleInteger ensembles = MappingIntegerEnsembleInteger::Create(false);
    EXPECT_TRUE(ensembles.GetValue(1).IsEmpty());

    MappingCardinalListeCardinal listes = MappingCardinalListeCardinal::Create(false);
    EXPECT_EQ(listes.GetValue(1).Count(), 0);
    EXPECT_TRUE(listes.GetItems(1).isEmpty());

    MappingDeuxIntegersListeInteger paires = MappingDeuxIntegersListeInteger::Create(false);
    EXPECT_EQ(paires.GetValue({1, 2}).Count(), 0);

    // A mapping never initialised is an empty one without the value order.
    MappingCardinalCardinal brut;
    EXPECT_EQ(brut.Count(), 0);
    EXPECT_EQ(brut.GetValue(5), 0u);
    brut.SetValue(5, 6);
    EXPECT_EQ(brut.GetValue(5), 6u);
}

TEST(MappingsCleAbsente, TryGetValueLeavesItsArgumentAlone)
{
    MappingCardinalInteger m = MappingCardinalInteger::Create(true);
    m.SetValue(1, 0); // any value is stored, 0 included
    Integer valeur = 77;
    EXPECT_FALSE(m.TryGetValue(2, valeur));
    EXPECT_EQ(valeur, 77);
    EXPECT_TRUE(m.TryGetValue(1, valeur));
    EXPECT_EQ(valeur, 0);
    EXPECT_TRUE(m.HasKey(1));
}

// --- Content -----------------------------------------------------------------

TEST(MappingsContenu, SetValueCountsOnlyNewKeys)
{
    struct Cas
    {
        const char* nom;
        std::vector<std::pair<Cardinal, Cardinal>> ecritures;
        Integer compte;
    };
    const std::vector<Cas> cas = {
        {"cles distinctes", {{1, 1}, {2, 2}, {3, 3}}, 3},
        {"cle reecrite", {{1, 1}, {1, 2}, {1, 3}}, 1},
        {"meme valeur reecrite", {{4, 9}, {4, 9}}, 1},
    };
    for (bool inverse : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            MappingCardinalCardinal m = MappingCardinalCardinal::Create(inverse);
            for (auto [k, v] : c.ecritures)
                m.SetValue(k, v);
            EXPECT_EQ(m.Count(), c.compte);
            EXPECT_EQ(m.GetValue(c.ecritures.back().first), c.ecritures.back().second);
        }
}

TEST(MappingsContenu, ClearKeepsTheValueOrderChoice)
{
    MappingCardinalCardinal m = MappingCardinalCardinal::Create(true);
    m.SetValue(1, 10);
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_FALSE(m.HasKey(1));
    m.SetValue(2, 10);
    Cardinal cle = 0;
    EXPECT_TRUE(m.HasValue(10, cle));
    EXPECT_EQ(cle, 2u);

    m.Init(false);
    m.SetValue(3, 10);
    EXPECT_FALSE(m.HasValue(10)); // without the value order, no reverse lookup
}

TEST(MappingsContenu, RemovedSlotGoesToTheNextKey)
{
    MappingIntegerInteger m = MappingIntegerInteger::Create(true);
    for (Integer k : {1, 2, 3})
        m.SetValue(k, k * 10);
    m.DelKey(2);
    m.DelKey(42); // absent: nothing
    EXPECT_EQ(m.Count(), 2);
    m.SetValue(7, 70);
    EXPECT_EQ(m.NbAssocs, 3);
    EXPECT_EQ(Parcourir(m.Keys(true, false)), (std::vector<Integer>{1, 3, 7}));
    EXPECT_FALSE(m.HasValue(20));
}

// Random operations against std::map, keys and values signed, with the value
// order: every index must stay sorted through replacements and slot reuse.
TEST(MappingsContenu, RandomOperationsAgreeWithAReferenceMap)
{
    std::mt19937 alea(99);
    MappingIntegerInteger m = MappingIntegerInteger::Create(true);
    std::map<Integer, Integer> reference;
    for (int pas = 0; pas < 4000; ++pas) {
        const Integer cle = Integer(alea() % 80) - 40;
        const Integer valeur = Integer(alea() % 9) - 4;
        if (alea() % 4 == 0) {
            m.DelKey(cle);
            reference.erase(cle);
        } else {
            m.SetValue(cle, valeur);
            reference[cle] = valeur;
        }
    }
    ASSERT_EQ(m.Count(), Integer(reference.size()));
    std::vector<Integer> cles, valeurs;
    std::set<std::pair<Integer, Integer>> parValeur;
    for (auto [k, v] : reference) {
        cles.push_back(k);
        parValeur.emplace(v, k);
    }
    EXPECT_EQ(Parcourir(m.Keys(false, false)), cles);
    for (auto [v, k] : parValeur)
        valeurs.push_back(v);
    EXPECT_EQ(Parcourir(m.Values(true, false)), valeurs);
    for (Integer v = -5; v <= 5; ++v) {
        auto premier = parValeur.lower_bound({v, std::numeric_limits<Integer>::min()});
        const bool attendu = premier != parValeur.end() && premier->first == v;
        Integer cle = 12345;
        EXPECT_EQ(m.HasValue(v, cle), attendu) << v;
        if (attendu) {
            EXPECT_EQ(cle, premier->second) << v;
        }
    }
}

// --- Copy on write -----------------------------------------------------------

TEST(MappingsCopie, CopiesAreIndependentBothWays)
{
    struct Cas
    {
        const char* nom;
        void (*changer)(MappingCardinalCardinal&);
    };
    const std::vector<Cas> cas = {
        {"nouvelle cle", [](MappingCardinalCardinal& m) { m.SetValue(9, 90); }},
        {"valeur remplacee", [](MappingCardinalCardinal& m) { m.SetValue(2, 99); }},
        {"cle retiree", [](MappingCardinalCardinal& m) { m.DelKey(1); }},
        {"retrait puis ajout dans le trou", [](MappingCardinalCardinal& m) {
             m.DelKey(1);
             m.SetValue(0, 5);
         }},
        {"Clear", [](MappingCardinalCardinal& m) { m.Clear(); }},
    };
    for (bool inverse : {false, true})
        for (const Cas& c : cas)
            for (bool changerLaCopie : {false, true}) {
                SCOPED_TRACE(std::string(c.nom) + (changerLaCopie ? ", copie changee" : ", original change") +
                             (inverse ? ", avec ordre des valeurs" : ""));
                MappingCardinalCardinal original = MappingCardinalCardinal::Create(inverse);
                original.SetValue(1, 10);
                original.SetValue(2, 20);
                original.SetValue(3, 10);
                MappingCardinalCardinal copie = original;
                MappingCardinalCardinal& change = changerLaCopie ? copie : original;
                const MappingCardinalCardinal& intact = changerLaCopie ? original : copie;
                c.changer(change);
                EXPECT_EQ(intact.Count(), 3);
                EXPECT_EQ(Parcourir(intact.Keys(false, false)), (Cles{1, 2, 3}));
                EXPECT_EQ(Parcourir(intact.Values(false, false)), (Cles{10, 20, 10}));
                if (inverse) {
                    Cardinal cle = 0;
                    EXPECT_TRUE(intact.HasValue(10, cle));
                    EXPECT_EQ(cle, 1u);
                    EXPECT_EQ(Parcourir(intact.Keys(true, false)), (Cles{1, 3, 2}));
                }
                // The changed one goes on independently.
                change.SetValue(2, 21);
                EXPECT_EQ(change.GetValue(2), 21u);
                EXPECT_EQ(intact.GetValue(2), 20u);
            }
}

TEST(MappingsCopie, CollectionsAddedToACopyStayInTheCopy)
{
    MappingCardinalListeCardinal original = MappingCardinalListeCardinal::Create(false);
    original.AddTo(1, 100u);
    MappingCardinalListeCardinal copie = original;
    TypeListeCardinal lue = original.GetValue(1);
    copie.AddTo(1, 101u);
    copie.AddTo(2, 200u);
    EXPECT_EQ(original.GetItems(1), (TCardinalDynArray{100}));
    EXPECT_FALSE(original.HasKey(2));
    EXPECT_EQ(copie.GetItems(1), (TCardinalDynArray{100, 101}));
    EXPECT_EQ(lue.Items(), (TCardinalDynArray{100})); // a value read earlier is a copy
    original.AddTo(1, 102u);
    EXPECT_EQ(copie.GetItems(1), (TCardinalDynArray{100, 101}));
    EXPECT_EQ(original.GetItems(1), (TCardinalDynArray{100, 102}));
}

// --- Iterators ---------------------------------------------------------------

TEST(MappingsIterateurs, OrdersAndDirections)
{
    MappingCardinalCardinal sans = MappingCardinalCardinal::Create(false);
    MappingCardinalCardinal avec = MappingCardinalCardinal::Create(true);
    for (MappingCardinalCardinal* m : {&sans, &avec}) {
        m->SetValue(3, 5);
        m->SetValue(1, 5);
        m->SetValue(2, 3);
    }
    struct Cas
    {
        const char* nom;
        const MappingCardinalCardinal& m;
        bool parValeur;
        bool arriere;
        Cles cles;
        Cles valeurs;
    };
    const std::vector<Cas> cas = {
        {"cles", sans, false, false, {1, 2, 3}, {5, 3, 5}},
        {"cles a rebours", sans, false, true, {3, 2, 1}, {5, 3, 5}},
        {"par valeur sans ordre des valeurs: ordre des cles", sans, true, false, {1, 2, 3}, {5, 3, 5}},
        {"par valeur", avec, true, false, {2, 1, 3}, {3, 5, 5}},
        {"par valeur a rebours", avec, true, true, {3, 1, 2}, {5, 5, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Parcourir(c.m.Keys(c.parValeur, c.arriere)), c.cles);
        Cles valeurs = Parcourir(c.m.Values(c.parValeur, c.arriere));
        if (c.arriere)
            std::reverse(valeurs.begin(), valeurs.end());
        Cles attendues = c.valeurs;
        if (c.arriere)
            std::reverse(attendues.begin(), attendues.end());
        EXPECT_EQ(valeurs, attendues);
    }

    Cardinal cle = 0;
    EXPECT_TRUE(avec.HasValue(5, cle));
    EXPECT_EQ(cle, 1u);
    EXPECT_TRUE(avec.HasValue(3));
    EXPECT_FALSE(avec.HasValue(4, cle));
    EXPECT_EQ(cle, 1u);
}

TEST(MappingsIterateurs, MoveNextProtocolAndEmptyMappings)
{
    MappingCardinalCardinal vide = MappingCardinalCardinal::Create(false);
    for (bool arriere : {false, true}) {
        auto it = vide.Keys(false, arriere);
        EXPECT_FALSE(it.MoveNext());
        EXPECT_FALSE(it.MoveNext());
    }
    MappingCardinalCardinal m = MappingCardinalCardinal::Create(false);
    m.SetValue(4, 40);
    auto it = m.Values(false, true);
    auto& meme = it.GetEnumerator();
    EXPECT_EQ(&meme, &it);
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.GetCurrent(), 40u);
    EXPECT_FALSE(it.MoveNext());
    EXPECT_FALSE(it.MoveNext());
}

TEST(MappingsIterateurs, AnIteratorWalksTheContentOfItsMaking)
{
    struct Cas
    {
        const char* nom;
        void (*changer)(MappingCardinalCardinal&);
    };
    const std::vector<Cas> cas = {
        {"SetValue d'une nouvelle cle", [](MappingCardinalCardinal& m) { m.SetValue(0, 1); }},
        {"SetValue d'une cle presente", [](MappingCardinalCardinal& m) { m.SetValue(2, 1); }},
        {"Clear", [](MappingCardinalCardinal& m) { m.Clear(); }},
        {"Clear puis nouvelles cles", [](MappingCardinalCardinal& m) {
             m.Clear();
             for (Cardinal k = 10; k < 40; ++k)
                 m.SetValue(k, k);
         }},
        {"DelKey de toutes les cles", [](MappingCardinalCardinal& m) {
             m.DelKey(1);
             m.DelKey(2);
             m.DelKey(3);
         }},
    };
    for (bool inverse : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            MappingCardinalCardinal m = MappingCardinalCardinal::Create(inverse);
            m.SetValue(1, 30);
            m.SetValue(2, 20);
            m.SetValue(3, 10);
            auto cles = m.Keys(inverse, false);
            auto valeurs = m.Values(false, true);
            ASSERT_TRUE(cles.MoveNext());
            c.changer(m);
            Cles vues{cles.GetCurrent()};
            while (cles.MoveNext())
                vues.push_back(cles.GetCurrent());
            EXPECT_EQ(vues, inverse ? (Cles{3, 2, 1}) : (Cles{1, 2, 3}));
            EXPECT_EQ(Parcourir(std::move(valeurs)), (Cles{10, 20, 30}));
        }

    // A range-for whose body writes to the mapping.
    MappingCardinalCardinal m = MappingCardinalCardinal::Create(false);
    for (Cardinal k : {1u, 2u, 3u})
        m.SetValue(k, k);
    Cles vues;
    for (Cardinal k : m.Keys(false, false)) {
        vues.push_back(k);
        m.DelKey(k);
        m.SetValue(k + 100, k);
    }
    EXPECT_EQ(vues, (Cles{1, 2, 3}));
    EXPECT_EQ(Parcourir(m.Keys(false, false)), (Cles{101, 102, 103}));
}

// --- Collection values and composite keys ------------------------------------

TEST(MappingsCollections, AddToInsertsIntoSetsAndAppendsToLists)
{
    MappingIntegerEnsembleInteger ensembles = MappingIntegerEnsembleInteger::Create(false);
    for (Integer x : {5, -1, 5, 3})
        ensembles.AddTo(7, x);
    EXPECT_EQ(ensembles.GetValue(7), TypeEnsembleInteger::Create({-1, 3, 5}));
    EXPECT_EQ(ensembles.Count(), 1);

    MappingCardinalListeCardinal listes = MappingCardinalListeCardinal::Create(false);
    for (Cardinal x : {5u, 1u, 5u})
        listes.AddTo(7, x);
    EXPECT_EQ(listes.GetItems(7), (TCardinalDynArray{5, 1, 5}));

    // With the value order, the entry follows its collection.
    MappingIntegerEnsembleInteger ordonne = MappingIntegerEnsembleInteger::Create(true);
    ordonne.AddTo(1, 10);
    ordonne.AddTo(1, 11);
    ordonne.AddTo(2, 99);
    ordonne.AddTo(3, 0);
    ordonne.AddTo(3, 1);
    // Fewer elements first; at equal counts, the first differing element.
    EXPECT_EQ(Parcourir(ordonne.Keys(true, false)), (std::vector<Integer>{2, 3, 1}));
    EXPECT_TRUE(ordonne.HasValue(TypeEnsembleInteger::Create({10, 11})));
    EXPECT_FALSE(ordonne.HasValue(TypeEnsembleInteger::Create({10})));
}

TEST(MappingsCollections, PairKeysOrderByXThenY)
{
    struct Cas
    {
        TypeDeuxIntegers a, b;
        Integer attendu;
    };
    const std::vector<Cas> cas = {
        {{1, 9}, {2, 0}, -1},
        {{2, -1}, {2, 0}, -1},
        {{2, 0}, {2, 0}, 0},
        {{-3, 5}, {-4, 100}, 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TypeDeuxIntegers::Comparer(c.a, c.b), c.attendu);
        EXPECT_EQ(TypeDeuxIntegers::Comparer(c.b, c.a), -c.attendu);
    }

    MappingDeuxIntegersListeInteger m = MappingDeuxIntegersListeInteger::Create(false);
    m.AddTo({2, 0}, 1);
    m.AddTo({1, 9}, 2);
    m.AddTo({2, -1}, 3);
    m.AddTo({2, 0}, 4);
    std::vector<std::pair<Integer, Integer>> cles;
    for (const TypeDeuxIntegers& k : m.Keys(false, false))
        cles.emplace_back(k.X, k.Y);
    EXPECT_EQ(cles, (std::vector<std::pair<Integer, Integer>>{{1, 9}, {2, -1}, {2, 0}}));
    EXPECT_EQ(m.GetValue({2, 0}).Items(), (TIntegerDynArray{1, 4}));
}

TEST(MappingsCollections, TextKeysAndObjectValues)
{
    MappingStringObject m = MappingStringObject::Create(true); // objects have no order: ignored
    EXPECT_FALSE(m.AvecLookupInverse);
    TObject objet;
    m.SetValue(u"ab"_s, &objet);
    m.SetValue(u"a"_s, nullptr); // any value, no object included
    m.SetValue(u"B"_s, &objet);
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(Parcourir(m.Keys(true, false)), (std::vector<QString>{u"B"_s, u"a"_s, u"ab"_s}));
    EXPECT_EQ(Parcourir(m.Values(false, false)), (std::vector<TObject*>{&objet, nullptr, &objet}));
}

} // namespace
