#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/Buttons.h"
#include "compat/vcl/ExtCtrls.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct Clics
{
    int N = 0;
    void Plus(TObject*) { ++N; }
};

class BoutonsRapides : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FPanneau = Nouveau<TPanel>();
        FPanneau->SetBounds(0, 0, 200, 40);
        for (int i = 0; i < 3; ++i) {
            FBoutons[i] = Nouveau<TSpeedButton>(FPanneau);
            FBoutons[i]->SetParent(FPanneau);
            FBoutons[i]->SetBounds(i * 30, 0, 25, 22);
            FBoutons[i]->OnClick = TNotifyEvent::De<&Clics::Plus>(&FClics);
        }
        FPanneau->Show();
    }
    void TearDown() override { Liberer(FPanneau); }

    void Cliquer(int i) { QTest::mouseClick(FBoutons[i], Qt::LeftButton); }
    QList<bool> Enfonces() const
    {
        return {FBoutons[0]->Down(), FBoutons[1]->Down(), FBoutons[2]->Down()};
    }

    TPanel* FPanneau = nullptr;
    TSpeedButton* FBoutons[3] = {};
    Clics FClics;
};

TEST_F(BoutonsRapides, SansGroupeRienNeResteEnfonce)
{
    FBoutons[0]->SetDown(true);
    EXPECT_FALSE(FBoutons[0]->Down());
    Cliquer(0);
    EXPECT_FALSE(FBoutons[0]->Down());
    EXPECT_FALSE(FBoutons[0]->isChecked());
    EXPECT_EQ(FClics.N, 1);
}

TEST_F(BoutonsRapides, UnGroupeGardeUnSeulBoutonEnfonce)
{
    FBoutons[0]->SetGroupIndex(1);
    FBoutons[1]->SetGroupIndex(1);
    FBoutons[2]->SetGroupIndex(2);
    FBoutons[2]->SetDown(true);
    Cliquer(0);
    EXPECT_EQ(Enfonces(), (QList<bool>{true, false, true}));
    Cliquer(1);
    EXPECT_EQ(Enfonces(), (QList<bool>{false, true, true}));
    EXPECT_FALSE(FBoutons[0]->isChecked());
    // Clicked again: stays down, the group may not be all up; still a click.
    Cliquer(1);
    EXPECT_EQ(Enfonces(), (QList<bool>{false, true, true}));
    EXPECT_TRUE(FBoutons[1]->isChecked());
    EXPECT_EQ(FClics.N, 3);
    FBoutons[1]->SetDown(false);
    EXPECT_TRUE(FBoutons[1]->Down());
}

TEST_F(BoutonsRapides, UnGroupeQuiPeutEtreToutEnHautSeRelache)
{
    FBoutons[0]->SetGroupIndex(1);
    FBoutons[1]->SetGroupIndex(1);
    FBoutons[1]->SetAllowAllUp(true);
    EXPECT_TRUE(FBoutons[0]->AllowAllUp());
    Cliquer(0);
    EXPECT_TRUE(FBoutons[0]->Down());
    Cliquer(0);
    EXPECT_FALSE(FBoutons[0]->Down());
    EXPECT_FALSE(FBoutons[0]->isChecked());
    FBoutons[1]->SetDown(true);
    FBoutons[1]->SetDown(false);
    EXPECT_EQ(Enfonces(), (QList<bool>{false, false, false}));
}

} // namespace
