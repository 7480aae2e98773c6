#include "CommunProduits/Affichage/CVCanvas.h"

#include "compat/vclgraphics/CanvasFactice.h"
#include "compat/vclgraphics/Graphiques.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

// Glyphs 7 pixels wide, lines 13 pixels high.
class TexteCanvas : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplication(); }
    TCanvasFactice FCanvas{200, 100};
};

TEST_F(TexteCanvas, CentreTropLargeEcritAGaucheATroisPixels)
{
    struct Cas
    {
        Cardinal Flags;
        bool Points;
    };
    for (const Cas& c : {Cas{DT_CENTER, false}, Cas{DT_CENTER | DT_END_ELLIPSIS, true}}) {
        FCanvas.Effacer();
        const TRect r = TCVCanvas::TracerTexte(&FCanvas, TRect(10, 0, 60, 20), QStringLiteral("Emploi du temps"), c.Flags);
        EXPECT_EQ(r, TRect(13, 0, 57, 20));
        ASSERT_EQ(FCanvas.Textes.size(), 1);
        EXPECT_EQ(FCanvas.Textes[0].X, 13);
        EXPECT_EQ(FCanvas.Textes[0].Texte.endsWith(QStringLiteral("...")), c.Points) << c.Flags;
    }
    // A text that fits stays centred in the whole cell.
    FCanvas.Effacer();
    TCVCanvas::TracerTexte(&FCanvas, TRect(0, 0, 100, 20), QStringLiteral("Lundi"), DT_CENTER);
    ASSERT_EQ(FCanvas.Textes.size(), 1);
    EXPECT_EQ(FCanvas.Textes[0].X, (100 - 35) / 2);
}

TEST_F(TexteCanvas, PlusieursLignesTropHautesGardentDesLignesEntieres)
{
    TRect r(0, 0, 60, 30);
    const QString texte = QStringLiteral("un deux trois quatre cinq six");
    TCVCanvas::CentrerVerticalement(&FCanvas, r, texte, DT_WORDBREAK, 0);
    EXPECT_EQ(r, TRect(0, 0, 60, 26)) << "two whole lines of 13";
    TRect petit(0, 0, 60, 10);
    TCVCanvas::CentrerVerticalement(&FCanvas, petit, texte, DT_WORDBREAK, 0);
    EXPECT_EQ(petit, TRect(0, 0, 60, 10)) << "lower than one letter: unchanged";
    TRect grand(0, 0, 200, 33);
    TCVCanvas::CentrerVerticalement(&FCanvas, grand, QStringLiteral("un"), DT_WORDBREAK, 0);
    EXPECT_EQ(grand, TRect(0, 10, 200, 23));
}

TEST_F(TexteCanvas, TexteEnReliefOmbreContrastee)
{
    struct Cas
    {
        TColor Couleur;
        TColor Ombre;
    };
    for (const Cas& c : {Cas{clBlack, clWhite}, Cas{clWhite, 0x444444}}) {
        FCanvas.Effacer();
        TCVCanvas::EcrireTexteEnRelief(&FCanvas, TRect(0, 0, 100, 40), 2, 2, QStringLiteral("Note"), 0, c.Couleur,
                                       {TFontStyle::fsBold});
        ASSERT_EQ(FCanvas.Textes.size(), 2);
        EXPECT_EQ(FCanvas.Textes[0].Couleur, c.Ombre);
        EXPECT_EQ(FCanvas.Textes[1].Couleur, c.Couleur);
        EXPECT_EQ(FCanvas.Textes[0].Y, FCanvas.Textes[1].Y + 1) << "one pixel below";
        EXPECT_EQ(FCanvas.Textes[1].X, 2);
        EXPECT_TRUE(FCanvas.Font()->Style().Contient(TFontStyle::fsBold));
    }
}

TEST_F(TexteCanvas, TexteInclineCoupeA255EtPoliceRendue)
{
    const QString long_(300, u'a');
    FCanvas.Font()->SetOrientation(0);
    TCVCanvas::EcrireTexteIncline(&FCanvas, TRect(0, 0, 100, 100), 5, 5, 90, long_);
    ASSERT_EQ(FCanvas.Textes.size(), 1);
    EXPECT_EQ(FCanvas.Textes[0].Texte.size(), 255);
    EXPECT_EQ(FCanvas.Textes[0].Orientation, 900);
    EXPECT_EQ(FCanvas.Font()->Orientation(), 0) << "the canvas font is restored";
}

TEST_F(TexteCanvas, SansContexteTexteBrutAuCoin)
{
    TCanvasFactice sans(100, 50, false);
    TCVCanvas::EcrireTexteDansRect(&sans, TRect(10, 20, 90, 40), 2, 3, QStringLiteral("Salle"), DT_CENTER);
    ASSERT_EQ(sans.Textes.size(), 1);
    EXPECT_EQ(sans.Textes[0].X, 12);
    EXPECT_EQ(sans.Textes[0].Y, 23);
    EXPECT_TRUE(sans.Textes[0].SansContexte);
}

TEST(Hachures, LignesAlternees)
{
    AssurerApplication();
    TBitmap bitmap(12, 12);
    TCanvas* c = bitmap.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(TRect(0, 0, 12, 12));
    c->Pen()->SetColor(clRed);
    TCVCanvas::Hachurer(c, TRect(0, 0, 10, 10), 5, clBlue, clLime);
    // p = 5 in blue from (4, 0); p = 10 in green from (9, 0); p = 15 past
    // the right edge, from (9, 5), in blue again.
    EXPECT_EQ(c->Pixels(4, 0), clBlue);
    EXPECT_EQ(c->Pixels(9, 0), clLime);
    EXPECT_EQ(c->Pixels(9, 5), clBlue);
    EXPECT_EQ(c->Pixels(11, 11), clWhite);
    if (HasFailure())
        bitmap.VersQImage().save(QStringLiteral("Hachures.png"));
}

} // namespace
