#include "CommunProduits/Affichage/BitmapChangeColor.h"
#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/vclgraphics/Graphiques.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

TEST(DroitesParMorceaux, PointsEtSegmentsProlonges)
{
    TDroitesParMorceaux courbe;
    double y = 0;
    courbe.AjoutePoint(0, 0);
    EXPECT_FALSE(courbe.CalculeYFromX(10, y)) << "one point";
    courbe.AjoutePoint(100, 100);
    ASSERT_TRUE(courbe.CalculeYFromX(150, y));
    EXPECT_DOUBLE_EQ(y, 150);
    courbe.AjoutePoint(50, 80);
    courbe.AjoutePoint(50, 10);
    EXPECT_EQ(courbe.NombrePoints(), 3) << "an X already there is ignored";
    ASSERT_TRUE(courbe.CalculeYFromX(25, y));
    EXPECT_DOUBLE_EQ(y, 40);
    ASSERT_TRUE(courbe.CalculeYFromX(75, y));
    EXPECT_DOUBLE_EQ(y, 90);
    ASSERT_TRUE(courbe.CalculeYFromX(-50, y));
    EXPECT_DOUBLE_EQ(y, -80) << "the first segment extends to the left";
}

class ChangementCouleur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        const TColor couleurs[] = {clBlue, BleuClair, 0x808080, clWhite, clBlack, clFuchsia, clLime};
        FBitmap.SetSize(int(std::size(couleurs)), 1);
        for (int i = 0; i < int(std::size(couleurs)); ++i)
            FBitmap.Canvas()->SetPixels(i, 0, couleurs[i]);
    }
    TColor Pixel(int x) { return FBitmap.Canvas()->Pixels(x, 0); }

    static constexpr TColor BleuClair = 0xFF8080; // red 128, green 128, blue 255
    TBitmap FBitmap;
    TBitmapChangeColor FChangement;
};

TEST_F(ChangementCouleur, BleuVersRougeGardeLesNuances)
{
    FChangement.AjouterCouleursEnCorrespondance(clBlue, clRed);
    ASSERT_TRUE(FChangement.ChangeImage(&FBitmap));
    EXPECT_EQ(Pixel(0), clRed);
    // Saturation 50, value 100, mapped through (0,0), (100,100): a lighter red.
    EXPECT_EQ(Pixel(1), TUtilitairesCouleur::HSVtoRGB(0, 50, 100));
    EXPECT_EQ(Pixel(2), 0x808080) << "grey";
    EXPECT_EQ(Pixel(3), clWhite);
    EXPECT_EQ(Pixel(4), clBlack);
    EXPECT_EQ(Pixel(5), clFuchsia) << "the transparent colour";
    const THLS vert = CouleurVersHLS(Pixel(6));
    EXPECT_EQ(vert.H, 0) << "other colours take the target hue";
}

TEST_F(ChangementCouleur, SeulementLesCouleursDuJeu)
{
    FChangement.ChangeSeulementCouleursDuJeuDeCouleur = true;
    FChangement.AjouterCouleursEnCorrespondance(clBlue, clRed);
    ASSERT_TRUE(FChangement.ChangeImage(&FBitmap));
    EXPECT_EQ(Pixel(0), clRed);
    EXPECT_EQ(Pixel(1), BleuClair);
    EXPECT_EQ(Pixel(6), clLime);
}

TEST_F(ChangementCouleur, ImageVideRefusee)
{
    TBitmap vide;
    FChangement.AjouterCouleursEnCorrespondance(clBlue, clRed);
    EXPECT_FALSE(FChangement.ChangeImage(&vide));
    EXPECT_EQ(vide.Width(), 0);
    EXPECT_EQ(FChangement.TransparentColor(), clFuchsia);
}

} // namespace
