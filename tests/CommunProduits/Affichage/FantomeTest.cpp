#include "CommunProduits/Affichage/Fantome.h"

#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphiques.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Fantomes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        const TRect ecran(0, 0, 1024, 768);
        Ecran()->DefinirMoniteurs({TMoniteur{0, ecran, ecran, true}});
    }
    void TearDown() override
    {
        LibererFantome(FFantome);
        Ecran()->DefinirMoniteurs({});
        Screen()->SetCursor(crDefault);
    }
    TFantome* FFantome = nullptr;
};

TEST_F(Fantomes, CreationEtCurseurRendu)
{
    Screen()->SetCursor(crHourGlass);
    TFont police;
    police.SetSize(14);
    CreerFantome(FFantome, 100, 140, &police, true);
    EXPECT_EQ(FFantome->Caption(), QStringLiteral("Sélection"));
    EXPECT_EQ(FFantome->Height(), 40);
    EXPECT_EQ(FFantome->Font()->Size(), 8);
    EXPECT_EQ(FFantome->Color(), clWhite);
    EXPECT_EQ(FFantome->BorderStyle(), TFormBorderStyle::bsNone);
    TFantome::ChangerCurseurEcran(crDrag);
    LibererFantome(FFantome);
    EXPECT_EQ(FFantome, nullptr);
    EXPECT_EQ(Screen()->Cursor(), crHourGlass) << "the cursor in force before the ghost";
    LibererFantome(FFantome);
}

TEST_F(Fantomes, PresDuBordDroitPasseAGaucheDuPointeur)
{
    CreerFantome(FFantome, 0, 20, nullptr, true);
    FFantome->PlacerPresDuPoint(TPoint(1000, 300), true);
    EXPECT_LT(FFantome->Left() + FFantome->Width(), 1000 + 1);
    EXPECT_GE(FFantome->Left(), 3);
    FFantome->PlacerPresDuPoint(TPoint(300, 300), true);
    EXPECT_EQ(FFantome->Left(), 300) << "in monitor mode the ghost starts at the pointer";
    EXPECT_EQ(FFantome->Top(), 300 - 20 * 3 / 4) << "the pointer at three quarters of its height";
}

TEST_F(Fantomes, CouleursSelonLaZone)
{
    CreerFantome(FFantome, 0, 20, nullptr, false);
    FFantome->DeplacerSurZone(TPoint(200, 200), TPoint(5, 5), 50, 50);
    EXPECT_EQ(FFantome->Color(), clYellow);
    EXPECT_EQ(FFantome->Font()->Color(), clBlack);
    FFantome->DeplacerSurZone(TPoint(200, 200), TPoint(60, 5), 50, 50);
    EXPECT_EQ(FFantome->Color(), clRed);
    EXPECT_EQ(FFantome->Font()->Color(), clWhite);
    EXPECT_EQ(FFantome->Left(), 203);
}

TEST_F(Fantomes, NePrendNiActivationNiClavier)
{
    TCVSkinForm* fiche = Nouveau<TCVSkinForm>();
    fiche->Show();
    CreerFantome(FFantome, 0, 20, nullptr, false);
    FFantome->Show();
    EXPECT_EQ(Screen()->ActiveForm(), fiche);
    EXPECT_TRUE(FFantome->FlagsFenetre().testFlag(Qt::WindowDoesNotAcceptFocus));
    Liberer(fiche);
}

TEST_F(Fantomes, UnTexteQuiGranditGardeLeBas)
{
    CreerFantome(FFantome, 100, 120, nullptr, true);
    FFantome->SetBounds(100, 100, 80, 20);
    FFantome->Show();
    (void)FFantome->grab();
    const Integer bas = FFantome->Top() + FFantome->Height();
    FFantome->SetCaption(QStringLiteral("Semaine 1\r\nSemaine 2\r\nSemaine 3"));
    (void)FFantome->grab();
    EXPECT_GT(FFantome->Height(), 20);
    EXPECT_EQ(FFantome->Top() + FFantome->Height(), bas);
    TBitmap mesure(1, 1);
    EXPECT_EQ(TFantome::LargeurMaxLignes(mesure.Canvas(), QStringLiteral("ab\r\nabcd")),
              mesure.Canvas()->TextWidth(QStringLiteral("abcd")));
    EXPECT_EQ(TFantome::LargeurMaxLignes(nullptr, QStringLiteral("ab")), 0);
}

} // namespace
