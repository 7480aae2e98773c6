#include "model/JoursFeries.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Days as small numbers from a plain date.
constexpr double J0 = 45000.0;

TDateTime J(double jour)
{
    return TDateTime(J0 + jour);
}

double Jour(TDateTime ADate)
{
    return ADate.Valeur() - J0;
}

struct TPeriode
{
    double debut, fin;
    friend bool operator==(const TPeriode&, const TPeriode&) = default;
};

void PrintTo(const TPeriode& p, std::ostream* os)
{
    *os << "[" << p.debut << ", " << p.fin << "]";
}

// A change as the test reads it: its number (0 creates) and new bounds.
struct TModif
{
    Cardinal numero;
    TPeriode periode;
    friend bool operator==(const TModif&, const TModif&) = default;
};

void PrintTo(const TModif& m, std::ostream* os)
{
    *os << m.numero << " -> ";
    PrintTo(m.periode, os);
}

std::vector<TModif> Modifs(const TypeListeModifsJours& AModifs)
{
    std::vector<TModif> r;
    for (const TypeModifJours& m : AModifs)
        r.push_back({m.Numero, {Jour(m.Contenu.DateDebut), Jour(m.Contenu.DateFin)}});
    return r;
}

struct FixtureJoursFeries : ::testing::Test
{
    TXiJourFerie* feries = nullptr;

    void SetUp() override { feries = Nouveau<TXiJourFerie>(); }
    void TearDown() override { Liberer(feries); }

    Cardinal Ferie(double ADebut, double AFin)
    {
        TypeJourFerie f;
        f.DateDebut = J(ADebut);
        f.DateFin = J(AFin);
        return feries->Creer(f);
    }

    // What the holidays service does with the lists: delete, then apply.
    void Appliquer(const TCardinalDynArray& ASuppressions, const TypeListeModifsJours& AModifs)
    {
        feries->Supprimer(ASuppressions);
        for (TypeModifJours m : AModifs) {
            if (m.Numero == 0)
                feries->Creer(m.Contenu);
            else
                feries->Modifier(m.Numero, m.Contenu);
        }
    }

    // The holidays in start order.
    std::vector<TPeriode> Periodes()
    {
        std::vector<TPeriode> r;
        for (Cardinal n : feries->IndexDateDebut()->Numeros()) {
            const TypeJourFerie* f = feries->Contenu(n);
            r.push_back({Jour(f->DateDebut), Jour(f->DateFin)});
        }
        return r;
    }
};

TEST_F(FixtureJoursFeries, ParcoursDansLOrdreDesFinsEtCourantRestaure)
{
    TCardinalDynArray vus;
    EXPECT_FALSE(ParcourirJoursFeries(feries, [&](Cardinal n, const TypeJourFerie&) {
        vus.append(n);
        return true;
    })) << "table vide";
    EXPECT_TRUE(vus.isEmpty());

    const Cardinal a = Ferie(20, 25);
    const Cardinal b = Ferie(10, 12);
    const Cardinal c = Ferie(30, 30);
    feries->Gestion()->Acceder(c);

    std::vector<TPeriode> lus;
    EXPECT_FALSE(ParcourirJoursFeries(feries, [&](Cardinal n, const TypeJourFerie& f) {
        vus.append(n);
        lus.push_back({Jour(f.DateDebut), Jour(f.DateFin)});
        return false;
    }));
    EXPECT_EQ(vus, TCardinalDynArray({b, a, c}));
    EXPECT_EQ(lus, std::vector<TPeriode>({{10, 12}, {20, 25}, {30, 30}})) << "chaque article avec son enregistrement";
    EXPECT_EQ(feries->Gestion()->NumeroCourant(), c);
    EXPECT_EQ(Jour(feries->Gestion()->Contenu().DateDebut), 30);

    // Stopped at the first true answer.
    vus.clear();
    EXPECT_TRUE(ParcourirJoursFeries(feries, [&](Cardinal n, const TypeJourFerie&) {
        vus.append(n);
        return n == a;
    }));
    EXPECT_EQ(vus, TCardinalDynArray({b, a}));

    // A visit that raises still leaves the current article where it was.
    feries->Gestion()->Acceder(b);
    EXPECT_THROW(ParcourirJoursFeries(feries, [&](Cardinal, const TypeJourFerie&) -> Boolean { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(feries->Gestion()->NumeroCourant(), b);
}

TEST_F(FixtureJoursFeries, FusionAvecLesCongesQuiTouchentOuChevauchent)
{
    const Cardinal a = Ferie(10, 12);
    const Cardinal b = Ferie(20, 25);
    const Cardinal c = Ferie(30, 30);
    struct Cas
    {
        const char* libelle;
        TPeriode nouvelle;
        TCardinalDynArray fusionnes;
        TPeriode elargie;
    };
    const std::vector<Cas> cas = {
        {"commence le lendemain de la fin", {13, 15}, {a}, {10, 15}},
        {"un jour libre entre", {14, 18}, {}, {14, 18}},
        {"finit la veille du début", {14, 19}, {b}, {14, 25}},
        {"finit la veille, un jour libre avant", {15, 19}, {b}, {15, 25}},
        {"contenue", {21, 22}, {b}, {20, 25}},
        {"couvre tout, dans l'ordre des fins", {11, 29}, {a, b, c}, {10, 30}},
        {"chevauche le début", {5, 10}, {a}, {5, 12}},
        {"loin", {40, 41}, {}, {40, 41}},
        {"avant tout", {1, 8}, {}, {1, 8}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.libelle);
        TDateTime debut, fin;
        EXPECT_EQ(JoursFeriesAFusionner(feries, J(k.nouvelle.debut), J(k.nouvelle.fin), debut, fin), k.fusionnes);
        EXPECT_EQ((TPeriode{Jour(debut), Jour(fin)}), k.elargie);
    }
}

TEST_F(FixtureJoursFeries, SupprimerUnePeriode)
{
    struct Cas
    {
        const char* libelle;
        TPeriode retiree;
        bool supprime;
        std::vector<TModif> modifs;
        std::vector<TPeriode> apres;
    };
    // Each case on the one holiday [8, 15] (article 1).
    const std::vector<Cas> cas = {
        {"au milieu", {10, 12}, false, {{1, {8, 9}}, {0, {13, 15}}}, {{8, 9}, {13, 15}}},
        {"le tout", {8, 15}, true, {}, {}},
        {"plus large", {1, 20}, true, {}, {}},
        {"le début", {5, 9}, false, {{1, {10, 15}}}, {{10, 15}}},
        {"la fin", {12, 20}, false, {{1, {8, 11}}}, {{8, 11}}},
        {"le premier jour", {8, 8}, false, {{1, {9, 15}}}, {{9, 15}}},
        {"le dernier jour", {15, 15}, false, {{1, {8, 14}}}, {{8, 14}}},
        {"après", {16, 20}, false, {}, {{8, 15}}},
        {"avant", {1, 7}, false, {}, {{8, 15}}},
        {"période inversée", {12, 10}, false, {}, {{8, 15}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.libelle);
        feries->Vider();
        const Cardinal n = Ferie(8, 15);
        ASSERT_EQ(n, 1u);
        TCardinalDynArray suppressions;
        TypeListeModifsJours modifs;
        ModifsPourSupprimerPeriode(feries, J(k.retiree.debut), J(k.retiree.fin), suppressions, modifs);
        EXPECT_EQ(suppressions, k.supprime ? TCardinalDynArray({n}) : TCardinalDynArray());
        EXPECT_EQ(Modifs(modifs), k.modifs);
        for (const TypeModifJours& m : modifs) {
            if (m.Numero == 0) {
                EXPECT_EQ(m.Contenu.Ident, 0u) << "un congé à créer n'a pas encore d'identifiant";
            }
        }
        Appliquer(suppressions, modifs);
        EXPECT_EQ(Periodes(), k.apres);
    }
}

TEST_F(FixtureJoursFeries, SupprimerUnePeriodeSurPlusieursConges)
{
    const Cardinal a = Ferie(20, 22);
    const Cardinal b = Ferie(1, 5);
    const Cardinal c = Ferie(8, 9);
    const Cardinal d = Ferie(11, 30);
    TCardinalDynArray suppressions;
    TypeListeModifsJours modifs;
    ModifsPourSupprimerPeriode(feries, J(4), J(25), suppressions, modifs);
    // In DateFin order: b [1,5], c [8,9], a [20,22], d [11,30].
    EXPECT_EQ(suppressions, TCardinalDynArray({c, a}));
    EXPECT_EQ(Modifs(modifs), std::vector<TModif>({{b, {1, 3}}, {d, {26, 30}}}));
    Appliquer(suppressions, modifs);
    EXPECT_EQ(Periodes(), std::vector<TPeriode>({{1, 3}, {26, 30}}));
}

TEST_F(FixtureJoursFeries, GarderSeulementLesJoursDUnePeriode)
{
    struct Cas
    {
        const char* libelle;
        TPeriode ferie;
        bool supprime;
        std::vector<TPeriode> modif; // zero or one change of the holiday
    };
    const std::vector<Cas> cas = {
        {"déborde des deux côtés", {5, 25}, false, {{10, 20}}},
        {"commence le dernier jour", {20, 22}, false, {{20, 20}}},
        {"finit le premier jour", {7, 10}, false, {{10, 10}}},
        {"dedans", {12, 14}, false, {}},
        {"exactement", {10, 20}, false, {}},
        {"avant", {1, 9}, true, {}},
        {"après", {21, 30}, true, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.libelle);
        feries->Vider();
        const Cardinal n = Ferie(k.ferie.debut, k.ferie.fin);
        TCardinalDynArray suppressions;
        TypeListeModifsJours modifs;
        ModifsPourSupprimerHorsDates(feries, J(10), J(20), suppressions, modifs);
        EXPECT_EQ(suppressions, k.supprime ? TCardinalDynArray({n}) : TCardinalDynArray());
        std::vector<TModif> attendu;
        for (const TPeriode& p : k.modif)
            attendu.push_back({n, p});
        EXPECT_EQ(Modifs(modifs), attendu);
    }

    // A reversed period holds no day: nothing may be cut to reversed bounds.
    feries->Vider();
    const Cardinal a = Ferie(5, 25);
    const Cardinal b = Ferie(30, 31);
    TCardinalDynArray suppressions;
    TypeListeModifsJours modifs;
    ModifsPourSupprimerHorsDates(feries, J(20), J(10), suppressions, modifs);
    EXPECT_EQ(suppressions, TCardinalDynArray({a, b}));
    EXPECT_TRUE(modifs.isEmpty());
}

TEST(JoursFeriesTest, AjouterModifJoursGardeLEnregistrementAvecSesNouvellesBornes)
{
    TypeListeModifsJours modifs;
    TypeJourFerie f;
    f.Ident = 7;
    f.DateDebut = J(1);
    f.DateFin = J(9);
    AjouterModifJours(modifs, 3, f, J(2), J(4));
    AjouterModifJours(modifs, 0, TypeJourFerie(), J(6), J(9));
    ASSERT_EQ(modifs.size(), 2);
    EXPECT_EQ(modifs[0].Numero, 3u);
    EXPECT_EQ(modifs[0].Contenu.Ident, 7u);
    EXPECT_EQ(modifs[0].Contenu.DateDebut, J(2));
    EXPECT_EQ(modifs[0].Contenu.DateFin, J(4));
    EXPECT_EQ(modifs[1].Numero, 0u);
    EXPECT_EQ(f.DateDebut, J(1)) << "l'enregistrement donné ne change pas";
}

} // namespace
