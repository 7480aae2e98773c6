#include "SupportBaseXi.h"

#include "core/xi/PointeursGlobaux.h"

#include <array>

namespace {

TBaseXi* GRang1 = nullptr;
// One element per rank, with a guard on each side that must never change.
std::array<TBaseXi*, 5> GParRang{};

class TMajGlobalesTest : public TMajGlobalesTablesXi
{
    CV_CLASSE(TMajGlobalesTest, TMajGlobalesTablesXi)

protected:
    void DeclarerGlobales() override
    {
        DeclarerGlobale(1, &GRang1);
        DeclarerGlobaleTableau(GParRang.data() + 1, 3);
    }
};

struct PointeursGlobauxTest : ::testing::Test
{
    TBaseLiberee Base0;
    TBaseLiberee Base1;
    TBaseLiberee Garde;

    PointeursGlobauxTest()
    {
        GRang1 = nullptr;
        GParRang.fill(nullptr);
        GParRang.front() = GParRang.back() = Garde.Base;
    }
};

TEST_F(PointeursGlobauxTest, LaBaseDuProduitEstCelleDuRangZero)
{
    const Ref<IMajGlobalesTablesXi> maj = NouveauRef<IMajGlobalesTablesXi, TMajGlobalesTablesXiOB>();
    EXPECT_EQ(GetBaseXiOB(), nullptr);
    maj->MettreAJour(0, Base0.Base);
    EXPECT_EQ(GetBaseXiOB(), Base0.Base);
    EXPECT_EQ(GBaseXiOB, Base0.Base);
    maj->MettreAJour(1, Base1.Base);
    EXPECT_EQ(GetBaseXiOB(), Base0.Base);
    maj->MettreAJour(0, nullptr);
    EXPECT_EQ(GetBaseXiOB(), nullptr);
}

TEST_F(PointeursGlobauxTest, ChaqueGlobaleSuitSonRang)
{
    auto* maj = Nouveau<TMajGlobalesTest>();
    const Ref<IMajGlobalesTablesXi> ref(maj);
    ASSERT_EQ(maj->Globales().size(), 2);
    EXPECT_EQ(maj->Globales().at(1).Infos, TMajGlobalesTablesXi::CInfosTableauParRang);
    EXPECT_EQ(maj->Globales().at(0).ClasseXi, nullptr);

    struct TCas
    {
        Integer Rang;
        TBaseXi* Base;
        TBaseXi* Rang1;
        std::array<TBaseXi*, 3> Tableau;
    };
    TBaseXi* b0 = Base0.Base;
    TBaseXi* b1 = Base1.Base;
    const std::vector<TCas> cas = {
        {0, b0, nullptr, {b0, nullptr, nullptr}},
        {1, b1, b1, {b0, b1, nullptr}},
        {2, b0, b1, {b0, b1, b0}},
        // Ranks the array has no element for leave it and its neighbours alone.
        {3, b1, b1, {b0, b1, b0}},
        {-1, b1, b1, {b0, b1, b0}},
        {1, nullptr, nullptr, {b0, nullptr, b0}},
    };
    for (const TCas& c : cas) {
        ref->MettreAJour(c.Rang, c.Base);
        EXPECT_EQ(GRang1, c.Rang1) << c.Rang;
        EXPECT_EQ(GParRang[1], c.Tableau[0]) << c.Rang;
        EXPECT_EQ(GParRang[2], c.Tableau[1]) << c.Rang;
        EXPECT_EQ(GParRang[3], c.Tableau[2]) << c.Rang;
        EXPECT_EQ(GParRang.front(), Garde.Base) << c.Rang;
        EXPECT_EQ(GParRang.back(), Garde.Base) << c.Rang;
    }
}

} // namespace
