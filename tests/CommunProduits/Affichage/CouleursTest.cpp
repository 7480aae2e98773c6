#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/rtl/Exceptions.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphiques.h"
#include "compat/vcl/ExtCtrls.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilitairesCouleur, OrdreDesOctets)
{
    EXPECT_EQ(TUtilitairesCouleur::GetRGB(0x00123456), 0x563412u);
    EXPECT_EQ(TUtilitairesCouleur::GetRGB(TColor(0xFF123456)), 0x563412u) << "the top byte is dropped";
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(0x12 + 0x100, 0x34, 0x56), 0x563412) << "each argument reduced to a byte";
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(0xAA123456u), 0x563412) << "alpha ignored";
    EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(0x7F7F7F));
    EXPECT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris(0x7F7F7E));
    EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique(TColor(0x01ABCDEF), 0x00ABCDEF));
}

TEST(UtilitairesCouleur, TexteHtmlDansLesDeuxSens)
{
    const TColor c = CouleurDepuisTexteHtml(QStringLiteral("#FF8000"));
    EXPECT_EQ(GetRValue(TColorRef(c)), 0xFF);
    EXPECT_EQ(GetGValue(TColorRef(c)), 0x80);
    EXPECT_EQ(GetBValue(TColorRef(c)), 0x00);
    EXPECT_EQ(TexteHtmlDeCouleur(c), QStringLiteral("#FF8000"));
    EXPECT_EQ(TexteHtmlDeCouleur(clBtnFace), TexteHtmlDeCouleur(TColor(ColorToRGB(clBtnFace)))) << "system colours resolved";
    EXPECT_EQ(TexteHtmlDeCouleur(0x0A0B0C), QStringLiteral("#0C0B0A"));
    EXPECT_THROW(CouleurDepuisTexteHtml(QStringLiteral("#GG0000")), EConvertError);
    EXPECT_THROW(CouleurDepuisTexteHtml(QString()), EConvertError);
}

TEST(UtilitairesCouleur, HLS)
{
    struct Cas
    {
        TColor Couleur;
        THLS Attendu;
        TColor Retour;
    };
    // Reference values of the classic 0-240 conversion; its integer
    // divisions bring a mid grey back one step darker.
    const Cas cas[] = {
        {0x000000, {160, 0, 0}, 0x000000},     {0xFFFFFF, {160, 240, 0}, 0xFFFFFF},
        {0x808080, {160, 120, 0}, 0x7F7F7F},   {0x0000FF, {0, 120, 240}, 0x0000FF},
        {0x00FF00, {80, 120, 240}, 0x00FF00},  {0xFF0000, {160, 120, 240}, 0xFF0000},
    };
    for (const Cas& c : cas) {
        const THLS hls = CouleurVersHLS(c.Couleur);
        EXPECT_EQ(hls.H, c.Attendu.H) << std::hex << c.Couleur;
        EXPECT_EQ(hls.L, c.Attendu.L) << std::hex << c.Couleur;
        EXPECT_EQ(hls.S, c.Attendu.S) << std::hex << c.Couleur;
        EXPECT_EQ(HLSVersCouleur(hls), c.Retour) << std::hex << c.Couleur;
    }
    const THLS orange = CouleurVersHLS(0x0080FF);
    EXPECT_EQ(HLSVersCouleur(orange), 0x0080FF);
}

TEST(UtilitairesCouleur, CouleursContrastees)
{
    EXPECT_EQ(CouleurTexteContrastee(clBlack), clWhite);
    EXPECT_EQ(CouleurTexteContrastee(clWhite), clBlack);
    EXPECT_EQ(CouleurTexteContrastee(clBlue), clWhite) << "dark enough with a blue hue";
    EXPECT_EQ(CouleurTexteContrastee(clYellow), clBlack);

    // On a dark background the colour's luminance becomes 210; elsewhere it drops by 30.
    EXPECT_EQ(CouleurVersHLS(CouleurContrastee(clRed, clBlack)).L, 210);
    EXPECT_EQ(CouleurVersHLS(CouleurContrastee(clRed, clWhite)).L, 90);
    EXPECT_EQ(CouleurVersHLS(CouleurContrastee(0x101010, clWhite)).L, 0);

    EXPECT_EQ(EclaircirSi(false, 0x123456), 0x123456);
    EXPECT_EQ(CouleurVersHLS(EclaircirSi(true, clBlack)).L, 120);
    EXPECT_EQ(CouleurVersHLS(AssombrirLuminance(clRed, 500)).L, 0);
}

TEST(UtilitairesCouleur, ComparaisonPourLeTri)
{
    Integer difference = -1;
    EXPECT_FALSE(ComparerCouleurs(0x3366CC, 0x3366CC, difference));
    EXPECT_EQ(difference, 0);
    // Hue 235 (just below red) wraps ahead of hue 0 after the shift of 7.
    EXPECT_TRUE(ComparerCouleurs(clRed, clLime, difference));
    EXPECT_LT(difference, 0);
    EXPECT_TRUE(ComparerCouleurs(0x404040, 0x808080, difference));
    EXPECT_LT(difference, 0) << "same hue: the darker first";
}

TEST(UtilitairesCouleur, HSLEtHSV)
{
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(clRed, h, s, l);
    EXPECT_DOUBLE_EQ(h, 0);
    EXPECT_DOUBLE_EQ(s, 100);
    EXPECT_DOUBLE_EQ(l, 50);
    EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(120, 100, 50), clLime);
    EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 0, 100), clWhite);
    double v;
    TUtilitairesCouleur::RGBtoHSV(clBlue, h, s, v);
    EXPECT_DOUBLE_EQ(h, 240);
    EXPECT_DOUBLE_EQ(s, 100);
    EXPECT_DOUBLE_EQ(v, 100);
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(240, 100, 100), clBlue);
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(60, 100, 100), clYellow);
}

TEST(UtilitairesCouleur, CouleurDominanteEgaliteGardeLaPremiereEnMemoire)
{
    // Top row red, bottom row blue: the bottom row lies first in memory.
    TBitmap bitmap(2, 2);
    bitmap.Canvas()->SetPixels(0, 0, clRed);
    bitmap.Canvas()->SetPixels(1, 0, clRed);
    bitmap.Canvas()->SetPixels(0, 1, clBlue);
    bitmap.Canvas()->SetPixels(1, 1, clBlue);
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(&bitmap), clBlue);
    bitmap.Canvas()->SetPixels(0, 1, clRed);
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(&bitmap), clRed);
}

TEST(UtilitairesCouleur, BarreDegradeeGrise)
{
    TBitmap bitmap(12, 4);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, 12, 4));
    // Grey 128 on a 10-pixel bar: columns fade 5 per pixel from 128 towards
    // 78, inside an outline of 58 that starts one pixel in.
    DessinerBarreDegradee(canvas, TRect(0, 0, 10, 4), 0x808080);
    EXPECT_EQ(canvas->Pixels(0, 2), clWhite) << "the first column is left alone";
    EXPECT_EQ(canvas->Pixels(1, 0), 0x3A3A3A);
    EXPECT_EQ(canvas->Pixels(1, 2), 0x3A3A3A);
    EXPECT_EQ(canvas->Pixels(9, 2), 0x3A3A3A);
    EXPECT_EQ(canvas->Pixels(2, 2), 0x767676);
    EXPECT_EQ(canvas->Pixels(5, 2), 0x676767);
    EXPECT_EQ(canvas->Pixels(8, 2), 0x585858);
    EXPECT_EQ(canvas->Pixels(10, 2), clWhite) << "nothing past the rectangle";
    EXPECT_EQ(canvas->Brush()->Style(), TBrushStyle::bsClear);
    if (HasFailure())
        bitmap.VersQImage().save(QStringLiteral("BarreDegradeeGrise.png"));
}

TEST(UtilitairesCouleur, BarreDegradeeCouleurVaDuClairAuFonce)
{
    TBitmap bitmap(20, 4);
    DessinerBarreDegradee(bitmap.Canvas(), TRect(0, 0, 20, 4), clRed);
    const THLS gauche = CouleurVersHLS(bitmap.Canvas()->Pixels(2, 2));
    const THLS droite = CouleurVersHLS(bitmap.Canvas()->Pixels(17, 2));
    EXPECT_GT(gauche.L, droite.L);
    EXPECT_NEAR(gauche.H, 0, 3);
    EXPECT_GT(gauche.S, 100) << "a colour stays coloured";
    EXPECT_LT(CouleurVersHLS(bitmap.Canvas()->Pixels(1, 2)).L, droite.L) << "the outline is darkest";
}

TEST(JeuxCouleurs, GetCouleurNeDonneJamaisLaCouleurSombre)
{
    const TJeuxCouleurs jeu = JeuxCouleursCitrouille();
    EXPECT_EQ(jeu.GetCouleur(0), 0xCCD7EE);
    EXPECT_EQ(jeu.GetCouleur(1), 0x9DB9FA);
    EXPECT_EQ(jeu.GetCouleur(2), 0x2257D0);
    EXPECT_EQ(jeu.GetCouleur(3), jeu.CouleurClaire);
    EXPECT_EQ(jeu.GetCouleur(-1), jeu.CouleurClaire);
    EXPECT_EQ(JeuxCouleursParDefaut().Nom, QStringLiteral("NEUTRE"));
    EXPECT_EQ(JeuxCouleursKRT().CouleurSombre, 0x0D5C7A);
}

TEST(JeuxCouleurs, TaillesDePolice)
{
    EXPECT_EQ(IndiceTaillePoliceSkin(8), 0);
    EXPECT_EQ(IndiceTaillePoliceSkin(9), 1);
    EXPECT_EQ(IndiceTaillePoliceSkin(10), 2);
    EXPECT_EQ(IndiceTaillePoliceSkin(11), 0);
    EXPECT_EQ(TaillePoliceSkin(2), 10);
    EXPECT_EQ(TaillePoliceSkin(6), 8) << "an index outside the table reads entry 0";
    EXPECT_EQ(NomTaillePoliceSkin(2), QStringLiteral("Elevée"));
    EXPECT_EQ(AlignementTexteSkin(TAlignment::taCenter), DT_CENTER);
    EXPECT_EQ(AlignementTexteSkin(TAlignment::taRightJustify), DT_RIGHT);
}

TEST(JeuxCouleurs, CouleursDuMode)
{
    EXPECT_EQ(CouleurCadreMode(2), 0x198FF3);
    EXPECT_EQ(CouleurFondMode(3), 0x9CCFFA);
    EXPECT_EQ(CouleurFondMode(0), 0xF0F4F9);
    SetDessinSimple(true);
    EXPECT_EQ(CouleurFondSkin(), 0xD8DDE3);
    EXPECT_EQ(CouleurTraitSkin(), clBlack);
    SetDessinSimple(false);
    EXPECT_EQ(CouleurTraitSkin(), 0xBBC2CB);
}

class EchelleDPI : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplication(); }
    void TearDown() override { Ecran()->SetPixelsPerInch(96); }
};

TEST_F(EchelleDPI, A96TailleInchangee)
{
    Ecran()->SetPixelsPerInch(96);
    EXPECT_FALSE(EcranHauteResolution());
    EXPECT_EQ(AjusterDPI(16), 16);
    EXPECT_EQ(HauteurStandardSaisie(), 20);
    EXPECT_EQ(HauteurBoutonSkin(), 22);
}

TEST_F(EchelleDPI, PreparerLesControles)
{
    Ecran()->SetPixelsPerInch(96);
    TPanel panneau(nullptr);
    panneau.SetBounds(5, 7, 200, 50);
    panneau.SetDoubleBuffered(true);
    panneau.SetParentBackground(true);
    PreparerControleSaisie(&panneau, StyleElementsBordure);
    EXPECT_EQ(panneau.BoundsRect(), TRect(5, 7, 65, 27));
    EXPECT_FALSE(panneau.DoubleBuffered());
    EXPECT_FALSE(panneau.ParentDoubleBuffered());
    EXPECT_FALSE(panneau.ParentBackground());
    EXPECT_EQ(panneau.StyleElements(), StyleElementsBordure);
    PreparerBoutonSkin(&panneau);
    EXPECT_EQ(panneau.BoundsRect(), TRect(5, 7, 74, 29));
    EXPECT_EQ(panneau.StyleElements(), StyleElementsSkin);
    PreparerControleSkin(nullptr, StyleElementsSkin);
    PreparerControleSaisie(nullptr, StyleElementsSkin);
    PreparerBoutonSkin(nullptr);
}

TEST_F(EchelleDPI, A144UneFoisEtDemie)
{
    Ecran()->SetPixelsPerInch(144);
    EXPECT_TRUE(EcranHauteResolution());
    EXPECT_EQ(AjusterDPI(16), 24);
    EXPECT_EQ(AjusterDPI(5), 8) << "rounded as MulDiv";
    EXPECT_GT(HauteurStandardSaisie(), 20);
    EXPECT_EQ(HauteurStandardBouton(), HauteurBoutonSkin());
}

} // namespace
