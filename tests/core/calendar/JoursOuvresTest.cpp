#include "core/calendar/JoursOuvres.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Monday 1 January 2024.
const double Lundi = EncodeDate(2024, 1, 1).Valeur();
constexpr Integer SansLimite = std::numeric_limits<Integer>::max();

TypeJourOB J(int n)
{
    return TypeJourOB(n);
}

TypeEnsembleJoursOB Jours(std::initializer_list<int> jours)
{
    TypeEnsembleJoursOB e;
    for (int j : jours)
        e.Inclure(J(j));
    return e;
}

TypeIntervalDateTime I(double debut, double fin)
{
    return TypeIntervalDateTime::Create(TDateTime(debut), TDateTime(fin));
}

// The owning set as the working days see it: it records what it is asked,
// and what the working days hold when it is told of the change.
class TProprietaireTest : public IProprietaireJoursOuvres
{
public:
    Boolean Attache = false;
    QStringList Appels;
    const void* Adresse = nullptr;
    TJours* Jours = nullptr;

    Boolean EstAttacheAUnPublieur() const override { return Attache; }
    void InitialiserRollback() override
    {
        Appels << u"rollback %1"_s.arg(TJourOB::EnsembleJoursOBEnCardinal(Jours->Valeur()));
    }
    void NotifierApresModification(const QString& ATag, const void* AValeur) override
    {
        Adresse = AValeur;
        Appels << u"%1 %2"_s.arg(ATag).arg(TJourOB::EnsembleJoursOBEnCardinal(*static_cast<const TypeEnsembleJoursOB*>(AValeur)));
    }
};

struct FixtureJoursOuvres : ::testing::Test
{
    TProprietaireTest proprietaire;
    TJoursOuvres* jours = nullptr;

    void SetUp() override
    {
        jours = Nouveau<TJoursOuvres>(&proprietaire);
        proprietaire.Jours = jours;
    }
    void TearDown() override { Liberer(jours); }
};

TEST_F(FixtureJoursOuvres, LundiASamediALaCreation)
{
    EXPECT_EQ(TJourOB::EnsembleJoursOBEnCardinal(jours->Valeur()), JoursLundiASamedi);
    EXPECT_EQ(jours->Count(), 6);
    EXPECT_TRUE(jours->EstUnJourOuvre(TypeJourOB::OB_Samedi));
    EXPECT_FALSE(jours->EstUnJourOuvre(TypeJourOB::OB_Dimanche));
    EXPECT_TRUE(proprietaire.Appels.isEmpty()) << "l'ensemble n'a pas encore de diffuseur";
    EXPECT_EQ(jours->JoursEnTexte(), u"lundi, mardi, mercredi, jeudi, vendredi, samedi"_s);
    EXPECT_EQ(jours->ParametresBase(), &proprietaire);
}

TEST_F(FixtureJoursOuvres, ChangementPrisEnInstantaneStockePuisDiffuse)
{
    proprietaire.Attache = true;
    jours->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiASamedi));
    EXPECT_TRUE(proprietaire.Appels.isEmpty()) << "la même valeur ne change rien";

    jours->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiAVendredi));
    // The snapshot sees the former value, the notification the new one, at
    // the address of the stored field.
    EXPECT_EQ(proprietaire.Appels, QStringList({u"rollback 126"_s, u"JOUROUVRES 62"_s}));
    EXPECT_EQ(proprietaire.Adresse, &jours->Valeur());

    proprietaire.Appels.clear();
    proprietaire.Attache = false;
    jours->SetValeur(Jours({2, 4}));
    EXPECT_TRUE(proprietaire.Appels.isEmpty()) << "sans diffuseur : stocké seulement";
    EXPECT_EQ(jours->Valeur(), Jours({2, 4}));

    TJoursOuvres* seuls = Nouveau<TJoursOuvres>(nullptr);
    seuls->SetValeur(Jours({7}));
    EXPECT_EQ(seuls->Count(), 1);
    Liberer(seuls);
}

TEST_F(FixtureJoursOuvres, JoursDeDates)
{
    for (int j = 1; j <= 7; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(jours->EstUnJourOuvre(TDateTime(Lundi + j - 1 + 0.5)), j != 7);
    }
    // The markers of no date and no end are no day, whatever the set.
    jours->SetValeur(Jours({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(jours->Contient(TDateTime(0)));
    EXPECT_FALSE(jours->Contient(TDateTime(BorneFinOuverte)));
    EXPECT_TRUE(jours->Contient(TDateTime(1)));
    EXPECT_FALSE(jours->Contient(J(0)));
    EXPECT_FALSE(jours->Contient(J(8)));
}

// Columns, days and places for sets that begin and end at the week's edges
// or leave holes.
TEST_F(FixtureJoursOuvres, ColonnesJoursEtPlaces)
{
    struct Cas
    {
        const char* libelle;
        TypeEnsembleJoursOB ouvres;
        std::vector<int> colonneDuJour; // days 1..7
        std::vector<int> jourDeColonne; // columns -1..7
    };
    const std::vector<Cas> cas = {
        {"lundi à samedi", Jours({1, 2, 3, 4, 5, 6}), {0, 1, 2, 3, 4, 5, 6}, {1, 1, 2, 3, 4, 5, 6, 1, 1}},
        {"sans mercredi ni week-end", Jours({1, 2, 4, 5}), {0, 1, 2, 2, 3, 4, 4}, {1, 1, 2, 4, 5, 1, 1, 1, 1}},
        {"mardi à samedi", Jours({2, 3, 4, 5, 6}), {0, 0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 1, 1, 1}},
        {"toute la semaine", Jours({1, 2, 3, 4, 5, 6, 7}), {0, 1, 2, 3, 4, 5, 6}, {1, 1, 2, 3, 4, 5, 6, 7, 1}},
        {"dimanche seul", Jours({7}), {0, 0, 0, 0, 0, 0, 0}, {1, 7, 1, 1, 1, 1, 1, 1, 1}},
        {"aucun", Jours({}), {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        jours->SetValeur(c.ouvres);
        for (int j = 1; j <= 7; ++j)
            EXPECT_EQ(jours->IJourOBEnIJourDansLaGrille(J(j)), c.colonneDuJour[j - 1]) << "jour " << j;
        for (int col = -1; col <= 7; ++col)
            EXPECT_EQ(jours->IJourDansLaGrilleEnIJourOB(col), c.jourDeColonne[col + 1]) << "colonne " << col;
        // A working day's places run from its column times the places per
        // day, and the two conversions agree on it.
        for (int j = 1; j <= 7; ++j) {
            if (!c.ouvres.Contient(J(j)))
                continue;
            const int colonne = jours->IJourOBEnIJourDansLaGrille(J(j));
            EXPECT_EQ(jours->IJourDansLaGrilleEnIJourOB(colonne), j);
            const TIntegerDynArray places = jours->JourOBEnPlace(J(j), 3);
            EXPECT_EQ(places, TIntegerDynArray({3 * colonne, 3 * colonne + 1, 3 * colonne + 2})) << "jour " << j;
        }
    }
}

TEST_F(FixtureJoursOuvres, PlacesDUnJour)
{
    struct Cas
    {
        int jour;
        Integer placesParJour;
        Integer premiere, derniere;
        qsizetype nombre;
    };
    const std::vector<Cas> cas = {
        {1, 20, 0, 19, 20},
        {3, 20, 40, 59, 20},
        {6, 20, 100, 119, 20},
        {6, 1, 5, 5, 1},
        {3, 0, 0, 0, 0},
        {3, -4, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.jour << " / " << c.placesParJour);
        const TIntegerDynArray places = jours->JourOBEnPlace(J(c.jour), c.placesParJour);
        EXPECT_EQ(places.size(), c.nombre);
        EXPECT_EQ(jours->PremierePlaceDeJourOB(J(c.jour), c.placesParJour), c.premiere);
        EXPECT_EQ(jours->DernierePlaceDeJourOB(J(c.jour), c.placesParJour), c.derniere);
        if (!places.isEmpty()) {
            EXPECT_EQ(places.first(), c.premiere);
            EXPECT_EQ(places.last(), c.derniere);
        }
    }
}

// Walking day by day, as the definition says.
Integer CompterPasAPas(const TJours& AJours, const TIntervalDatetimeDynArray& AIntervalles)
{
    Integer n = 0;
    for (const TypeIntervalDateTime& i : AIntervalles)
        for (TDateTime d = i.DateDebut; d <= i.DateFin; d += 1.0)
            if (AJours.Contient(TJourOB::JourOBDuJourDeDate(d)))
                ++n;
    return n;
}

TEST_F(FixtureJoursOuvres, JoursOuvresDIntervalles)
{
    struct Cas
    {
        const char* libelle;
        TIntervalDatetimeDynArray intervalles;
        Integer attendu;
    };
    const std::vector<Cas> cas = {
        {"une semaine", {I(Lundi, Lundi + 6)}, 6},
        {"un dimanche", {I(Lundi + 6, Lundi + 6)}, 0},
        {"un samedi", {I(Lundi + 5, Lundi + 5)}, 1},
        {"chevauchement compté deux fois", {I(Lundi, Lundi + 2), I(Lundi + 1, Lundi + 3)}, 6},
        {"dimanche midi à lundi 11h : le lundi midi est après la fin", {I(Lundi + 6.5, Lundi + 7 + 11.0 / 24)}, 0},
        {"dimanche midi à lundi 13h", {I(Lundi + 6.5, Lundi + 7 + 13.0 / 24)}, 1},
        {"inversé", {I(Lundi + 3, Lundi)}, 0},
        {"vide", {I(0, 0)}, 0},
        {"aucun", {}, 0},
        {"sans début", {I(0, Lundi)}, SansLimite},
        {"sans fin", {I(Lundi, BorneFinOuverte)}, SansLimite},
        {"ouvert après un fermé", {I(Lundi, Lundi + 6), I(Lundi, BorneFinOuverte + 10)}, SansLimite},
        // 10^9 days from Sunday 31 December 1899: whole weeks and 6 days
        // (Sunday to Friday), counted without walking them.
        {"très long", {I(1, 1e9)}, 142857142 * 6 + 5},
        {"au-delà du compte", {I(-2e9, 2e9)}, SansLimite},
        {"somme au-delà du compte", {I(1, 2e9), I(1, 2e9)}, SansLimite},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        EXPECT_EQ(jours->NombreJourOuvreDeIntervalDateTime(c.intervalles), c.attendu);
    }
}

// The week arithmetic against the day-by-day walk, for sets with holes and
// starts with a time part, before and after the date 0 (before it, a
// date-time with a time part belongs to the day after its floor).
TEST_F(FixtureJoursOuvres, JoursOuvresCommeLaMarcheJourParJour)
{
    const std::vector<TypeEnsembleJoursOB> ensembles = {Jours({1, 2, 3, 4, 5, 6}), Jours({1, 2, 4, 5}), Jours({7}),
                                                        Jours({6, 7}), Jours({})};
    const std::vector<double> debuts = {Lundi, Lundi + 0.5, Lundi + 3.25, -20.0, -20.5, -0.5, 0.25, 3.0};
    const std::vector<double> longueurs = {0, 0.4, 1, 5.5, 6, 13.9, 40, 400};
    for (const TypeEnsembleJoursOB& e : ensembles) {
        jours->SetValeur(e);
        for (double debut : debuts)
            for (double longueur : longueurs) {
                if (debut == 0.0)
                    continue;
                const TIntervalDatetimeDynArray intervalles = {I(debut, debut + longueur)};
                EXPECT_EQ(jours->NombreJourOuvreDeIntervalDateTime(intervalles), CompterPasAPas(*jours, intervalles))
                    << TJourOB::EnsembleJoursOBEnCardinal(e) << " " << debut << " + " << longueur;
            }
    }
}

} // namespace
