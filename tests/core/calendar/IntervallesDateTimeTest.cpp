#include "core/calendar/IntervallesDateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double J = 45000.0;          // a plain date, no time part
constexpr double FIN = 2147483647.0;   // open end
constexpr Integer SANS_LIMITE = 2147483647;

using Paires = std::vector<std::pair<double, double>>;

TypeIntervalDateTime I(double debut, double fin)
{
    return TypeIntervalDateTime::Create(TDateTime(debut), TDateTime(fin));
}

TIntervalDatetimeDynArray T(const Paires& paires)
{
    TIntervalDatetimeDynArray r;
    for (const auto& [d, f] : paires)
        r.append(I(d, f));
    return r;
}

Paires P(const TIntervalDatetimeDynArray& t)
{
    Paires r;
    for (const TypeIntervalDateTime& i : t)
        r.emplace_back(i.DateDebut.Valeur(), i.DateFin.Valeur());
    return r;
}

std::vector<double> V(const TDateTimeDynArray& t)
{
    std::vector<double> r;
    for (TDateTime d : t)
        r.push_back(d.Valeur());
    return r;
}

std::string Texte(const Paires& p)
{
    std::string s;
    for (const auto& [d, f] : p)
        s += "[" + std::to_string(d) + ", " + std::to_string(f) + "] ";
    return s;
}

// ---------------------------------------------------------------------------

TEST(IntervallesDateTimeTest, FusionParJoursLibres)
{
    struct Cas
    {
        const char* nom;
        Paires entree, attendu;
    };
    const Cas cas[] = {
        {"vide", {}, {}},
        {"un seul, même renversé, rendu tel quel", {{15, 10}}, {{15, 10}}},
        {"qui se suivent sans jour libre", {{10, 12}, {13, 15}}, {{10, 15}}},
        {"un jour libre entre les deux", {{10, 12}, {14, 15}}, {{10, 12}, {14, 15}}},
        {"chevauchants", {{10, 14}, {12, 20}}, {{10, 20}}},
        {"contenu garde la plus grande fin", {{10, 20}, {12, 13}}, {{10, 20}}},
        {"donnés dans le désordre", {{30, 31}, {10, 12}, {13, 14}, {20, 21}}, {{10, 14}, {20, 21}, {30, 31}}},
        {"même début : trié par fin", {{10, 15}, {10, 11}, {17, 18}}, {{10, 15}, {17, 18}}},
        {"heures : à moins d'un jour de la fin", {{J + 0.5, J + 2}, {J + 3, J + 4}}, {{J + 0.5, J + 4}}},
        {"heures : au-delà d'un jour", {{J, J + 2}, {J + 3.25, J + 4}}, {{J, J + 2}, {J + 3.25, J + 4}}},
        {"bornes ouvertes gardées", {{J + 3, FIN}, {0, J + 5}}, {{0, FIN}}},
        {"début ouvert seul", {{J, J + 1}, {0, J - 10}}, {{0, J - 10}, {J, J + 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(P(FusionnerIntervalles(T(c.entree))), c.attendu);
    }
}

TEST(IntervallesDateTimeTest, SoustractionParJoursEntiers)
{
    struct Cas
    {
        const char* nom;
        Paires tableau;
        std::pair<double, double> x;
        Paires attendu;
    };
    const Cas cas[] = {
        {"au milieu", {{10, 15}}, {12, 13}, {{10, 11}, {14, 15}}},
        {"le contenant disparaît", {{12, 13}}, {10, 15}, {}},
        {"disjoint gardé", {{10, 15}}, {20, 21}, {{10, 15}}},
        {"touche le début", {{10, 15}}, {5, 10}, {{11, 15}}},
        {"touche la fin", {{10, 15}}, {15, 20}, {{10, 14}}},
        {"égal", {{10, 15}}, {10, 15}, {}},
        {"ordre gardé, chacun coupé", {{1, 3}, {10, 15}, {20, 30}}, {14, 22}, {{1, 3}, {10, 13}, {23, 30}}},
        {"heures conservées", {{J + 0.5, J + 5.5}}, {J + 2, J + 3}, {{J + 0.5, J + 1}, {J + 4, J + 5.5}}},
        {"ouvert coupé au milieu", {{0, FIN}}, {J, J + 2}, {{0, J - 1}, {J + 3, FIN}}},
        {"fin ouverte retirée", {{0, FIN}}, {J, FIN}, {{0, J - 1}}},
        {"début ouvert retiré", {{J - 5, J + 5}}, {0, J}, {{J + 1, J + 5}}},
        // The empty interval holds no day: an open start must not become a
        // first date (day 1) because of it.
        {"intervalle vide : rien ne change", {{0, FIN}, {10, 15}}, {0, 0}, {{0, FIN}, {10, 15}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(P(SoustraireIntervalle(T(c.tableau), I(c.x.first, c.x.second))), c.attendu);
    }
}

TEST(IntervallesDateTimeTest, UnionEnJoursEntiers)
{
    struct Cas
    {
        const char* nom;
        Paires a, b, attendu;
    };
    const Cas cas[] = {
        {"deux vides", {}, {}, {}},
        {"un seul côté", {{12, 14}}, {}, {{12, 14}}},
        {"jours qui se suivent", {{10, 12}}, {{13, 14}}, {{10, 14}}},
        {"un jour libre coupe", {{10, 12}}, {{14, 15}}, {{10, 12}, {14, 15}}},
        {"chevauchants et entrelacés", {{30, 32}, {10, 14}}, {{12, 20}, {33, 33}}, {{10, 20}, {30, 33}}},
        {"heures tronquées au jour", {{J + 0.75, J + 2.25}}, {{J + 3.5, J + 3.6}}, {{J, J + 3}}},
        {"même jour deux fois", {{J, J}}, {{J + 0.5, J + 0.5}}, {{J, J}}},
        {"renversé ignoré", {{20, 10}}, {{5, 5}}, {{5, 5}}},
        {"vide ignoré", {{0, 0}}, {{5, 6}}, {{5, 6}}},
        // Two thousand million days are not listed one by one.
        {"ouverts sans énumération", {{0, J}}, {{J + 1, FIN}}, {{0, FIN}}},
        {"fin ouverte seule", {{J, FIN}}, {{J - 3, J - 2}}, {{J - 3, J - 2}, {J, FIN}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(P(UnionIntervallesEnJours(T(c.a), T(c.b))), c.attendu);
        EXPECT_EQ(P(UnionIntervallesEnJours(T(c.b), T(c.a))), c.attendu) << "symétrique";
    }
}

TEST(IntervallesDateTimeTest, Intersection)
{
    struct Cas
    {
        const char* nom;
        Paires a, b, attendu;
    };
    const Cas cas[] = {
        {"vide", {}, {{1, 5}}, {}},
        {"bornes partagées", {{1, 5}}, {{5, 9}}, {{5, 5}}},
        {"disjoints", {{1, 4}}, {{5, 9}}, {}},
        {"contenu", {{1, 10}}, {{3, 4}}, {{3, 4}}},
        // For each interval of A, those of B in their order.
        {"ordre de A puis de B", {{20, 30}, {1, 10}}, {{25, 40}, {5, 22}}, {{25, 30}, {20, 22}, {5, 10}}},
        {"bornes ouvertes", {{0, FIN}}, {{J, J + 3}, {J + 10, FIN}}, {{J, J + 3}, {J + 10, FIN}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(P(IntersectionIntervalles(T(c.a), T(c.b))), c.attendu);
    }
}

TEST(IntervallesDateTimeTest, TestsSurTableaux)
{
    const TIntervalDatetimeDynArray conges = T({{10, 12}, {20, 25}});
    struct CasDate
    {
        double date;
        bool contenue;
    };
    for (const CasDate& c : {CasDate{10, true}, CasDate{12, true}, CasDate{12.5, false}, CasDate{19.99, false}, CasDate{25, true}})
        EXPECT_EQ(ContientDate(conges, TDateTime(c.date)), c.contenue) << c.date;
    EXPECT_FALSE(ContientDate({}, TDateTime(10)));

    struct CasIntervalle
    {
        std::pair<double, double> x;
        bool touche;
    };
    for (const CasIntervalle& c : {CasIntervalle{{12, 19}, true}, CasIntervalle{{13, 19}, false}, CasIntervalle{{26, 30}, false},
                                   CasIntervalle{{0, FIN}, true}, CasIntervalle{{15, 14}, false}}) {
        SCOPED_TRACE(Texte({c.x}));
        EXPECT_EQ(IntersecteIntervalle(conges, I(c.x.first, c.x.second)), c.touche);
        EXPECT_EQ(IntersecteIntervalles(conges, T({{40, 41}, c.x})), c.touche);
        EXPECT_EQ(IntersecteIntervalles(T({{40, 41}, c.x}), conges), c.touche);
    }
    EXPECT_FALSE(IntersecteIntervalles(conges, {}));

    EXPECT_TRUE(IntervallesEgaux({}, {}));
    EXPECT_TRUE(IntervallesEgaux(conges, T({{10, 12}, {20, 25}})));
    EXPECT_FALSE(IntervallesEgaux(conges, T({{20, 25}, {10, 12}}))) << "l'ordre compte";
    EXPECT_FALSE(IntervallesEgaux(conges, T({{10, 12}})));
    EXPECT_FALSE(IntervallesEgaux(conges, T({{10, 12}, {20, 25.5}})));
}

TEST(IntervallesDateTimeTest, Bornes)
{
    struct Cas
    {
        const char* nom;
        Paires tableau;
        double debut, fin;
    };
    const Cas cas[] = {
        {"vide", {}, 0, 0},
        {"un", {{J, J + 2}}, J, J + 2},
        {"plus tôt et plus tard", {{J, J + 2}, {J - 5, J - 4}, {J + 1, J + 9}}, J - 5, J + 9},
        {"intervalles vides en tête passés", {{0, 0}, {J, J + 1}, {J + 4, J + 5}}, J, J + 5},
        {"début ouvert gardé", {{0, J}, {J + 4, J + 5}}, 0, J + 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TDateTime debut(-1), fin(-1);
        BornesIntervalles(T(c.tableau), debut, fin);
        EXPECT_EQ(debut.Valeur(), c.debut);
        EXPECT_EQ(fin.Valeur(), c.fin);
    }
}

TEST(IntervallesDateTimeTest, NombreDeJours)
{
    struct Cas
    {
        const char* nom;
        Paires tableau;
        Integer jours;
    };
    const Cas cas[] = {
        {"aucun", {}, 0},
        {"un jour", {{J, J}}, 1},
        {"une semaine", {{J, J + 6}}, 7},
        {"somme, doublons compris", {{J, J + 1}, {J + 1, J + 3}}, 5},
        {"moins d'un jour entier", {{J + 0.5, J + 1.25}}, 1},
        {"vide : aucun jour", {{0, 0}, {J, J}}, 1},
        {"fin ouverte : sans limite", {{J, J}, {J, FIN}}, SANS_LIMITE},
        {"début ouvert : sans limite", {{0, J}}, SANS_LIMITE},
        {"somme bornée", {{1, 2e9}, {1, 2e9}}, SANS_LIMITE},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(NombreJoursIntervalles(T(c.tableau)), c.jours);
    }
}

TEST(IntervallesDateTimeTest, DatesEtJours)
{
    const TIntervalDatetimeDynArray tableau = T({{J, J + 2}, {J + 1.5, J + 2.5}, {J + 9, J + 8}, {0, 0}});
    EXPECT_EQ(V(DatesDesIntervalles(tableau)), (std::vector<double>{J, J + 1, J + 2, J + 1.5, J + 2.5}))
        << "ordre du tableau, heures et doublons gardés, renversé et vide sans date";
    EXPECT_EQ(P(JoursDesIntervalles(tableau)), (Paires{{J, J}, {J + 1, J + 1}, {J + 2, J + 2}, {J + 1.5, J + 1.5}, {J + 2.5, J + 2.5}}));
    EXPECT_TRUE(DatesDesIntervalles({}).isEmpty());

    TDateTimeDynArray dates{TDateTime(J + 3), TDateTime(J)};
    EXPECT_EQ(P(DatesEnIntervalles(dates)), (Paires{{J + 3, J + 3}, {J, J}}));
    EXPECT_EQ(P(ListeIntervallesDeDates(TDateTime(J), TDateTime(J + 4))), (Paires{{J, J + 4}}));

    // An open interval has no list of days: a clear error rather than
    // dates from 1899 or a walk of two thousand million days.
    for (const Paires& ouvert : {Paires{{J, J}, {J, FIN}}, Paires{{0, J}}, Paires{{0, FIN}}}) {
        SCOPED_TRACE(Texte(ouvert));
        EXPECT_THROW(DatesDesIntervalles(T(ouvert)), EIntervalleOuvert);
        try {
            JoursDesIntervalles(T(ouvert));
            ADD_FAILURE() << "pas d'erreur";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), QString(RS_IntervallesDateTime::SIntervalleOuvert));
        }
    }
}

TEST(IntervallesDateTimeTest, ComparaisonsDeTableaux)
{
    struct Cas
    {
        const char* nom;
        Paires a, b;
        Integer tableaux;   // ComparerTableauxIntervalles
        Integer collection; // TCompareIntervalDateTimeDynArray
    };
    const Cas cas[] = {
        {"deux vides", {}, {}, 0, 0},
        {"vide et non vide", {}, {{1, 2}}, -1, 1},
        {"non vide et vide", {{1, 2}}, {}, 1, -1},
        {"égaux", {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, 0, 0},
        {"préfixe plus court d'abord", {{1, 2}}, {{1, 2}, {3, 4}}, -1, -1},
        {"début décide", {{1, 9}, {3, 4}}, {{2, 3}}, -1, -1},
        {"puis la fin", {{1, 3}}, {{1, 2}, {5, 6}}, 1, 1},
        {"premier écart décide", {{1, 2}, {3, 5}}, {{1, 2}, {3, 4}, {0, 0}}, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Integer r = 99;
        EXPECT_EQ(ComparerTableauxIntervalles(T(c.a), T(c.b), r), c.tableaux != 0);
        EXPECT_EQ(r, c.tableaux);
        EXPECT_EQ(TCompareIntervalDateTimeDynArray::Partage().Compare(T(c.a), T(c.b)), c.collection);
    }

    struct CasIntervalle
    {
        TypeIntervalDateTime a, b;
        Integer attendu;
    };
    for (const CasIntervalle& c : {CasIntervalle{I(1, 5), I(1, 5), 0}, CasIntervalle{I(1, 5), I(2, 3), -1},
                                   CasIntervalle{I(2, 3), I(1, 5), 1}, CasIntervalle{I(1, 5), I(1, 4), 1}}) {
        Integer r = 99;
        EXPECT_EQ(ComparerIntervalles(c.a, c.b, r), c.attendu != 0);
        EXPECT_EQ(r, c.attendu);
    }

    // As the order of a sorted collection: empty arrays last.
    std::vector<TIntervalDatetimeDynArray> cles{{}, T({{3, 4}}), T({{1, 2}, {5, 6}}), {}, T({{1, 2}})};
    std::sort(cles.begin(), cles.end(), TCompareIntervalDateTimeDynArray::Partage());
    std::vector<Paires> tries;
    for (const auto& c : cles)
        tries.push_back(P(c));
    EXPECT_EQ(tries, (std::vector<Paires>{{{1, 2}}, {{1, 2}, {5, 6}}, {{3, 4}}, {}, {}}));
}

// ---------------------------------------------------------------------------
// The containers.

TEST(IntervallesDateTimeTest, ListeDIntervalles)
{
    TypeListeIntervalDatetime liste = TypeListeIntervalDatetime::Create(T({{5, 7}, {1, 9}, {1, 2}}));
    EXPECT_EQ(liste.GetVal(-1), I(1, 2)) << "négatif : depuis la fin";
    EXPECT_EQ(liste[0], I(5, 7));
    for (Integer position : {3, -4}) {
        try {
            liste.GetVal(position);
            ADD_FAILURE() << position;
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
        }
    }

    TypeListeIntervalDatetime copie = liste;
    liste.SortInPlace();
    EXPECT_EQ(P(liste.Items()), (Paires{{1, 2}, {1, 9}, {5, 7}})) << "par début, puis fin";
    EXPECT_EQ(P(copie.Items()), (Paires{{5, 7}, {1, 9}, {1, 2}})) << "la copie ne voit pas le tri";

    struct TParDureeDecroissante
    {
        Integer Comparer(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b) const
        {
            const double da = a.DateFin - a.DateDebut;
            const double db = b.DateFin - b.DateDebut;
            return da > db ? -1 : (da < db ? 1 : 0);
        }
    } ordre;
    copie.SortInPlace(TypeListeIntervalDatetime::TypeMethodeComparaisonListe::De<&TParDureeDecroissante::Comparer>(&ordre));
    EXPECT_EQ(P(copie.Items()), (Paires{{1, 9}, {5, 7}, {1, 2}}));

    TypeListeIntervalDatetime croissance;
    for (int k = 0; k < 9; ++k) {
        croissance.Append(I(k, k));
        EXPECT_EQ(croissance.Capacite(), k < 8 ? 8 : 12) << k;
    }
    croissance.Clear();
    EXPECT_TRUE(croissance.IsEmpty());
    EXPECT_EQ(croissance.Capacite(), 12) << "Clear garde le stockage";
}

TEST(IntervallesDateTimeTest, EnsembleDeDates)
{
    TypeEnsembleDateTime dates = TypeEnsembleDateTime::Create({TDateTime(3), TDateTime(1), TDateTime(3), TDateTime(2)});
    EXPECT_EQ(V(dates.Items()), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(dates.Add(TDateTime(2)));
    EXPECT_EQ(dates.Count(), 3);
    EXPECT_TRUE(dates.Add(TDateTime(2.5)));
    EXPECT_TRUE(dates.Add(TDateTime(-0.0)) && dates.Contains(TDateTime(0))) << "comparées comme des nombres";
    EXPECT_EQ(V(dates.Items()), (std::vector<double>{0, 1, 2, 2.5, 3}));

    Integer position = -1;
    EXPECT_TRUE(dates.Dichotomy(TDateTime(2.5), position, 1));
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(dates.Dichotomy(TDateTime(1.5), position, 0));
    EXPECT_EQ(position, 2) << "place d'insertion";
    EXPECT_FALSE(dates.Dichotomy(TDateTime(1), position, 2)) << "recherche depuis la borne donnée";

    const TypeEnsembleDateTime autres = TypeEnsembleDateTime::Create({TDateTime(2.5), TDateTime(9), TDateTime(1)});
    const TypeEnsembleDateTime communes = dates * autres;
    EXPECT_EQ(V(communes.Items()), (std::vector<double>{1, 2.5}));
    EXPECT_EQ(communes.Capacite(), 5) << "la plus grande des deux tailles";

    TypeEnsembleDateTime copie = dates;
    copie.Clear();
    EXPECT_EQ(dates.Count(), 5) << "valeur indépendante";
}

TEST(IntervallesDateTimeTest, ListeDeNumerosEtIntervalles)
{
    TypeListeCardinalArrayOfInterval liste;
    liste.Append(TypeCardinalArrayOfTInterval{7, T({{J, J + 1}})});
    liste.Append(TypeCardinalArrayOfTInterval{3, T({{0, FIN}, {J, J}})});

    TypeListeCardinalArrayOfInterval copie = liste;
    TypeCardinalArrayOfTInterval modifie = copie.GetVal(0);
    modifie.Intervals.append(I(J + 5, J + 6));
    copie.SetVal(0, modifie);

    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.GetVal(-1).Numero, 3u);
    EXPECT_EQ(P(liste.GetVal(-1).Intervals), (Paires{{0, FIN}, {J, J}}));
    EXPECT_EQ(P(liste.GetVal(0).Intervals), (Paires{{J, J + 1}})) << "l'original ne voit pas la copie";
    EXPECT_EQ(P(copie.GetVal(0).Intervals), (Paires{{J, J + 1}, {J + 5, J + 6}}));
}

} // namespace
