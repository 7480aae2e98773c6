#include "core/calendar/Type_JourOB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Monday 1 January 2024.
const double Lundi = EncodeDate(2024, 1, 1).Valeur();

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

TEST(TypeJourOBTest, NumerotationIsoDesJoursDeDates)
{
    for (int j = 1; j <= 7; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(TJourOB::JourOBDuJourDeDate(TDateTime(Lundi + j - 1)), J(j));
        EXPECT_EQ(TJourOB::JourOBDuJourDeDate(TDateTime(Lundi + j - 1 + 0.75)), J(j)) << "l'heure ne change pas le jour";
    }
    // 30 December 1899, the date 0, was a Saturday.
    EXPECT_EQ(TJourOB::JourOBDuJourDeDate(TDateTime(0)), TypeJourOB::OB_Samedi);
    EXPECT_EQ(TJourOB::JourOBDuJourDeDate(TDateTime(std::numeric_limits<double>::quiet_NaN())), TypeJourOB::OB_Bidon);

    EXPECT_EQ(TJourOB::JourOBDeDate(TDateTime(0), TypeJourOB::OB_Mercredi), TypeJourOB::OB_Mercredi) << "0 : pas de date";
    EXPECT_EQ(TJourOB::JourOBDeDate(TDateTime(Lundi + 6), TypeJourOB::OB_Mercredi), TypeJourOB::OB_Dimanche);
    EXPECT_EQ(TJourOB::IJourOBEnIJourOuvreDesLibrairies(1), 0);
    EXPECT_EQ(TJourOB::IJourOBEnIJourOuvreDesLibrairies(7), 6);
}

TEST(TypeJourOBTest, DateDUnJourDeLaMemeSemaine)
{
    const TDateTime mercrediMidi(Lundi + 2.5);
    EXPECT_EQ(TJourOB::DateDuJourOBDeLaMemeSemaineQueDate(TypeJourOB::OB_Lundi, mercrediMidi), TDateTime(Lundi + 0.5));
    EXPECT_EQ(TJourOB::DateDuJourOBDeLaMemeSemaineQueDate(TypeJourOB::OB_Dimanche, mercrediMidi), TDateTime(Lundi + 6.5));
    // A Sunday belongs to the week that began the Monday before.
    EXPECT_EQ(TJourOB::DateDuJourOBDeLaMemeSemaineQueDate(TypeJourOB::OB_Lundi, TDateTime(Lundi + 6)), TDateTime(Lundi));
}

TEST(TypeJourOBTest, DateDuJourEtDeLaSemaineAvecSonCache)
{
    TJourOB::OublierSemaineEnCache();
    const TDateTime premierMercredi(Lundi + 2);
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(premierMercredi, TypeJourOB::OB_Lundi, 1), TDateTime(Lundi));
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(premierMercredi, TypeJourOB::OB_Dimanche, 3), TDateTime(Lundi + 20));

    // Each change of first date is seen, also back to an earlier one.
    const TDateTime autre(Lundi + 70);
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(autre, TypeJourOB::OB_Mardi, 2), TDateTime(Lundi + 78));
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(premierMercredi, TypeJourOB::OB_Mardi, 2), TDateTime(Lundi + 8));

    // A first date of 0 follows the same rule as any other: the empty cache
    // must not answer its blank dates.
    TJourOB::OublierSemaineEnCache();
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(TDateTime(0), TypeJourOB::OB_Lundi, 1), TDateTime(-5));
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(TDateTime(0), TypeJourOB::OB_Samedi, 2), TDateTime(7));

    // A first date that is not a number never hits the cache.
    const TDateTime nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(TJourOB::DateDuJourOBEtDeLaSemaineNumero(nan, TypeJourOB::OB_Lundi, 1).Valeur()));
    EXPECT_EQ(TJourOB::DateDuJourOBEtDeLaSemaineNumero(premierMercredi, TypeJourOB::OB_Lundi, 1), TDateTime(Lundi));
    TJourOB::OublierSemaineEnCache();
}

TEST(TypeJourOBTest, NomsDesJours)
{
    struct Cas
    {
        int jour;
        bool long_, majuscules, initiale;
        QString attendu;
    };
    const std::vector<Cas> cas = {
        {1, true, false, false, u"lundi"_s},
        {7, true, false, false, u"dimanche"_s},
        {1, false, false, false, u"lun."_s},
        {7, false, false, false, u"dim."_s},
        {3, true, true, false, u"MERCREDI"_s},
        {3, true, false, true, u"Mercredi"_s},
        {3, true, true, true, u"MERCREDI"_s},
        {0, true, false, false, QString()},
        {8, true, true, false, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour);
        EXPECT_EQ(TJourOB::JourToStr(J(c.jour), c.long_, c.majuscules, c.initiale), c.attendu);
    }
}

TEST(TypeJourOBTest, EnsemblesDeJoursDansUnOctet)
{
    struct Cas
    {
        Cardinal nombre;
        int compte;
        int premier, dernier;
    };
    const std::vector<Cas> cas = {
        {0, 0, 1, 1},
        {1u << 6, 1, 6, 6},          // Saturday alone
        {JoursLundiASamedi, 6, 1, 6},
        {JoursLundiAVendredi, 5, 1, 5},
        {254, 7, 1, 7},
        {1u << 7, 1, 7, 7},          // Sunday alone
        {127, 6, 1, 6},              // bit 0 is no day
        {1, 0, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nombre);
        const TypeEnsembleJoursOB e = TJourOB::CardinalEnEnsembleJoursOB(c.nombre);
        EXPECT_EQ(TJourOB::CompterJours(e), c.compte);
        EXPECT_EQ(TJourOB::ChercherLePremierJour(e), J(c.premier));
        EXPECT_EQ(TJourOB::ChercherLeDernierJour(e), J(c.dernier));
        EXPECT_EQ(TJourOB::EnsembleJoursOBEnCardinal(e), c.nombre) << "l'octet revient tel quel";
    }
    EXPECT_EQ(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiASamedi), Jours({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(TJourOB::CardinalEnEnsembleJoursOB(0x17E), Jours({1, 2, 3, 4, 5, 6})) << "seul l'octet bas compte";
    EXPECT_EQ(TJourOB::EnsembleJoursOBEnCardinal(Jours({1, 2, 3, 4, 5})), JoursLundiAVendredi);
}

} // namespace
