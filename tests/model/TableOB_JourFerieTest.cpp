#include "model/TableOB_JourFerie.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

TDateTime D(Word annee, Word mois, Word jour)
{
    return EncodeDate(annee, mois, jour);
}

struct FixtureTableJoursFeries : ::testing::Test
{
    TXiJourFerie* feries = nullptr;

    void SetUp() override { feries = Nouveau<TXiJourFerie>(); }
    void TearDown() override { Liberer(feries); }

    Cardinal Ferie(TDateTime ADebut, TDateTime AFin)
    {
        TypeJourFerie f;
        f.DateDebut = ADebut;
        f.DateFin = AFin;
        return feries->Creer(f);
    }
};

TEST_F(FixtureTableJoursFeries, EnregistrementEtIndex)
{
    PTypeInfo info = TypeInfo<TypeJourFerie>();
    ASSERT_EQ(info->Champs.size(), 3u);
    EXPECT_STREQ(info->Champs[0].Nom, "Ident");
    EXPECT_STREQ(info->Champs[1].Nom, "DateDebut");
    EXPECT_STREQ(info->Champs[2].Nom, "DateFin");

    // Created out of order; a holiday inside another ends before it.
    const Cardinal ete = Ferie(D(2024, 7, 6), D(2024, 9, 1));
    const Cardinal noel = Ferie(D(2023, 12, 23), D(2024, 1, 7));
    const Cardinal aout = Ferie(D(2024, 8, 15), D(2024, 8, 15));
    EXPECT_EQ(feries->GetIdent(noel), 2u);
    EXPECT_EQ(feries->IndexDateDebut()->Numeros(), TCardinalDynArray({noel, ete, aout}));
    EXPECT_EQ(feries->IndexDateFin()->Numeros(), TCardinalDynArray({noel, aout, ete}));
    EXPECT_TRUE(feries->IndexDateDebut()->EstUnique());
    EXPECT_FALSE(feries->IndexDateFin()->EstUnique());

    // Two holidays may end on the same day.
    const Cardinal veille = Ferie(D(2024, 8, 14), D(2024, 9, 1));
    EXPECT_EQ(feries->IndexDateFin()->Numeros(), TCardinalDynArray({noel, aout, ete, veille}));
}

TEST_F(FixtureTableJoursFeries, JourFerieComparaisonDeJours)
{
    Ferie(D(2023, 12, 24), D(2024, 1, 2));
    Ferie(D(2024, 5, 1), D(2024, 5, 5));
    struct Cas
    {
        const char* libelle;
        TDateTime date;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"premier jour à minuit", D(2023, 12, 24), true},
        {"veille à 23 h 59", D(2023, 12, 23) + 0.999, false},
        {"midi du dernier jour", D(2024, 1, 2) + 0.5, true},
        {"dernier jour à 23 h 59", D(2024, 1, 2) + 0.999, true},
        {"lendemain", D(2024, 1, 3), false},
        {"entre deux congés", D(2024, 3, 1), false},
        {"dans le second", D(2024, 5, 3) + 0.25, true},
        {"pas de date", TDateTime(0), false},
        {"fin ouverte", TDateTime(BorneFinOuverte), false},
        {"pas un nombre", TDateTime(std::numeric_limits<double>::quiet_NaN()), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        EXPECT_EQ(feries->EstJourFerie(c.date), c.attendu);
    }
}

TEST_F(FixtureTableJoursFeries, EnsembleDesJoursFeries)
{
    EXPECT_TRUE(feries->EnsembleJoursFeries().IsEmpty());
    Ferie(D(2024, 5, 1), D(2024, 5, 5));
    Ferie(D(2023, 12, 24), D(2024, 1, 2));
    Ferie(D(2024, 5, 4), D(2024, 5, 4)); // its day is already there
    const TypeEnsembleDateTime dates = feries->EnsembleJoursFeries();
    ASSERT_EQ(dates.Count(), 10 + 5);
    EXPECT_EQ(dates.GetVal(0), D(2023, 12, 24));
    EXPECT_EQ(dates.GetVal(9), D(2024, 1, 2));
    EXPECT_EQ(dates.GetVal(-1), D(2024, 5, 5));
    EXPECT_TRUE(dates.Contains(D(2024, 1, 1)));
    EXPECT_EQ(feries->DatesFeriees().Items(), dates.Items());

    // A holiday without end has no finite list of days.
    Ferie(D(2025, 1, 1), TDateTime(BorneFinOuverte));
    EXPECT_THROW(feries->EnsembleJoursFeries(), EIntervalleOuvert);
}

} // namespace
