#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include "compat/vclgraphics/Ecran.h"

#include <gtest/gtest.h>

namespace {

TEST(TexteSansBalises, BalisesRemplaceesOuRetirees)
{
    struct Cas
    {
        const char* Texte;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"a<p>b</p>c<b>d</b>efghijkl", "a b cdefghijkl"},
        {"un<br>deux", "undeux"},
        {"un<br />deux<br/>trois", "un deux trois"},
        {"<div>liste</div><ul><li>x</li></ul>", "liste  x"},
        {"<P>majuscules</P>", "majuscules"},
        // A qualifying tag near the end still gives its space.
        {"a<p>b", "a b"},
        {"mot<p>fin</p>", "mot fin"},
        {"&eacute;t&eacute;&nbsp;chaud &lt;b&gt;", "été chaud <b>"},
        {"pas de fin <b", "pas de fin <b"},
        {"  <p>  ", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteSansBalises(QString::fromUtf8(c.Texte)), QString::fromUtf8(c.Attendu)) << c.Texte;
}

TEST(TexteSansBalises, ReduireEspaces)
{
    EXPECT_EQ(ReduireEspaces(QStringLiteral("  a   b c  ")), QStringLiteral("a b c"));
    EXPECT_EQ(ReduireEspaces(QString()), QString());
}

TEST(DessinerImage, PlacementDansLeRectangle)
{
    const TRect r(10, 20, 110, 70);
    EXPECT_EQ(PlacerDansRectangle(20, 10, r, 0, 0), TRect(10, 20, 30, 30));
    EXPECT_EQ(PlacerDansRectangle(20, 10, r, 1, 1), TRect(90, 60, 110, 70));
    EXPECT_EQ(PlacerDansRectangle(20, 10, r, 2, 2), TRect(50, 40, 70, 50));
}

TEST(DessinerImage, ReduiteSansJamaisAgrandir)
{
    AssurerApplication();
    TBitmap image(64, 32);
    image.Canvas()->Brush()->SetColor(clRed);
    image.Canvas()->FillRect(TRect(0, 0, 64, 32));
    TBitmap cible(16, 16);
    cible.Canvas()->Brush()->SetColor(clWhite);
    cible.Canvas()->FillRect(TRect(0, 0, 16, 16));
    EXPECT_EQ(DessinerImage(cible.Canvas(), TRect(0, 0, 16, 16), &image, 2, 2), TRect(0, 4, 16, 12));
    EXPECT_EQ(cible.Canvas()->Pixels(8, 8), clRed);
    EXPECT_EQ(cible.Canvas()->Pixels(8, 1), clWhite);
    EXPECT_EQ(cible.Canvas()->Pixels(8, 14), clWhite);

    TBitmap petite(4, 4);
    EXPECT_EQ(DessinerImage(cible.Canvas(), TRect(0, 0, 16, 16), &petite, 0, 0), TRect(0, 0, 4, 4)) << "never enlarged";
    EXPECT_EQ(DessinerImage(cible.Canvas(), TRect(0, 0, 0, 16), &petite, 0, 0), TRect());
    EXPECT_EQ(DessinerImage(cible.Canvas(), TRect(0, 0, 16, 16), nullptr, 0, 0), TRect());
}

TEST(MasqueDate, SelonLeFormatCourtDuPoste)
{
    struct Cas
    {
        const char* FormatCourt;
        char16_t Separateur;
        const char* Format;
        const char* Masque;
        const char* Vide;
    };
    const Cas cas[] = {
        {"dd/MM/yyyy", u'/', "dd/mm/yyyy", "!90\\/90\\/0000;1;0", "00/00/0000"},
        {"yyyy-MM-dd", u'-', "yyyy-mm-dd", "!0000\\-90\\-90;1;0", "0000-00-00"},
        {"M/d/yyyy", u'/', "mm/dd/yyyy", "!90\\/90\\/0000;1;0", "00/00/0000"},
    };
    for (const Cas& c : cas) {
        TFormatSettings reglages;
        reglages.ShortDateFormat = QString::fromLatin1(c.FormatCourt);
        reglages.DateSeparator = QChar(c.Separateur);
        QString format, masque, vide;
        MasqueDate(format, masque, vide, reglages);
        EXPECT_EQ(format, QString::fromLatin1(c.Format)) << c.FormatCourt;
        EXPECT_EQ(masque, QString::fromLatin1(c.Masque)) << c.FormatCourt;
        EXPECT_EQ(vide, QString::fromLatin1(c.Vide)) << c.FormatCourt;
    }
}

class Redimensionnement : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplication(); }
    void TearDown() override { Ecran()->SetPixelsPerInch(96); }
};

TEST_F(Redimensionnement, TaillesRefuseesEtMiseAEchelle)
{
    TPngImage image;
    image.SetSize(40, 20);
    TMethodesConversionGraphique::Redimensionner(&image, 1, 50);
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.Height(), 20);
    TMethodesConversionGraphique::Redimensionner(&image, 10, 5);
    EXPECT_EQ(image.Width(), 10);
    EXPECT_EQ(image.Height(), 5);

    TMethodesConversionGraphique::RedimensionnerDPI(&image);
    EXPECT_EQ(image.Width(), 10) << "nothing at 96 pixels per inch";
    Ecran()->SetPixelsPerInch(144);
    TMethodesConversionGraphique::RedimensionnerDPI(&image);
    EXPECT_EQ(image.Width(), 15);
    EXPECT_EQ(image.Height(), 8);
}

TEST_F(Redimensionnement, UneCouleurPleineResteLaMeme)
{
    TBitmap image(32, 32);
    image.Canvas()->Brush()->SetColor(0x2257D0);
    image.Canvas()->FillRect(TRect(0, 0, 32, 32));
    TMethodesConversionGraphique::Redimensionner(&image, 8, 8);
    ASSERT_EQ(image.Width(), 8);
    EXPECT_EQ(image.Canvas()->Pixels(4, 4), 0x2257D0);
}

} // namespace

#include "compat/vclgraphics/CanvasFactice.h"

namespace {

TEST(DessinTexte, LigneSimpleCoupeeAuPremierRetour)
{
    AssurerApplication();
    TCanvasFactice canvas(200, 100);
    const TRect r = DessinerTexte(&canvas, 10, 5, 0, 0, QStringLiteral("ab\r\ncd"), 0, {}, cOptionLigneSimple);
    ASSERT_EQ(canvas.Textes.size(), 1);
    EXPECT_EQ(canvas.Textes[0].Texte, QStringLiteral("ab"));
    EXPECT_EQ(r, TRect(10, 5, 24, 18));
    canvas.Effacer();
    const TRect fin = DessinerTexte(&canvas, 100, 5, 0, 0, QStringLiteral("abc"), 3, {}, cOptionLigneSimple);
    EXPECT_EQ(fin, TRect(79, 5, 100, 18)) << "kind 3 ends at X";
    EXPECT_EQ(DessinerTexte(&canvas, 7, 8, 50, 0, QString(), 0, {}, 0), TRect(7, 8, 7, 8));
}

TEST(DessinTexte, ContourPuisTexte)
{
    AssurerApplication();
    TCanvasFactice canvas(200, 100);
    canvas.Brush()->SetColor(clAqua);
    TexteAvecContour(&canvas, 20, 20, QStringLiteral("A"), clBlack, clWhite);
    ASSERT_EQ(canvas.Textes.size(), 9);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(canvas.Textes[i].Couleur, clWhite);
    EXPECT_EQ(canvas.Textes[8].Couleur, clBlack);
    EXPECT_EQ(canvas.Textes[8].X, 20);
    EXPECT_EQ(canvas.Brush()->Color(), clAqua) << "the canvas is given back";
}

TEST(Formes, InconnuesRienEtEtatRendu)
{
    AssurerApplication();
    TBitmap bitmap(20, 20);
    TCanvas* c = bitmap.Canvas();
    c->Pen()->SetColor(clLime);
    c->Brush()->SetColor(clAqua);
    EXPECT_EQ(DessinerForme(c, 0, 0, 10, 9, clRed, clRed), TRect());
    EXPECT_EQ(DessinerFleche(c, 0, 0, 10, 4, clRed, clRed), TRect());
    EXPECT_EQ(DessinerForme(c, 2, 2, 6, 0, clRed, clBlue), TRect(2, 2, 8, 8));
    EXPECT_EQ(c->Pixels(4, 4), clBlue);
    EXPECT_EQ(DessinerFleche(c, 0, 10, 6, 3, clRed, clRed), TRect(0, 10, 8, 14)) << "size made odd";
    EXPECT_EQ(c->Pen()->Color(), clLime);
    EXPECT_EQ(c->Brush()->Color(), clAqua);
}

TEST(Formes, CaseACocherEtBoutonRadio)
{
    AssurerApplication();
    TBitmap bitmap(40, 20);
    TCanvas* c = bitmap.Canvas();
    c->Pen()->SetWidth(1);
    DessinerCaseACocher(c, 0, 0, 13, EtatCoche(true, true));
    EXPECT_EQ(c->Pixels(0, 0), 0x515559);
    EXPECT_EQ(c->Pixels(2, 2), clWhite);
    EXPECT_EQ(c->Pixels(4, 9), 0x515559) << "the mark's low point";
    EXPECT_EQ(c->Pen()->Width(), 1);
    DessinerCaseACocher(c, 20, 0, 13, EtatCoche(false, false));
    EXPECT_EQ(c->Pixels(20, 0), 0x6B7177);
    EXPECT_EQ(c->Pixels(26, 6), 0xE7EAEF) << "disabled fill, no mark";
    TBitmap rond(20, 20);
    DessinerBoutonRadio(rond.Canvas(), 0, 0, 12, EtatCoche(true, true, false, true));
    EXPECT_EQ(rond.Canvas()->Pixels(6, 6), clBlack) << "plain drawing: black mark";
}

TEST(Formes, CadreTransparent)
{
    AssurerApplication();
    TBitmap bitmap(10, 10);
    TCanvas* c = bitmap.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(TRect(0, 0, 10, 10));
    DessinerCadreTransparent(c, 255, TRect(0, 0, 10, 10), clBlue, clRed);
    EXPECT_EQ(c->Pixels(5, 5), clRed);
    EXPECT_EQ(c->Pixels(0, 5), clBlue);
    DessinerCadreTransparent(c, 0, TRect(0, 0, 10, 10), clBlue, clLime);
    EXPECT_EQ(c->Pixels(5, 5), clRed) << "alpha 0 leaves the inside";
}

TEST(Conversions, TripleEtProportions)
{
    EXPECT_EQ(ColorToTriple(0x123456), (TTripleRGB{0x56, 0x34, 0x12}));
    AssurerApplication();
    TBitmap image(64, 32);
    RedimensionnerLargeur(&image, 32);
    EXPECT_EQ(image.Height(), 16);
    RedimensionnerDansCadre(&image, 10, 10);
    EXPECT_EQ(image.Width(), 10);
    EXPECT_EQ(image.Height(), 5);
}

} // namespace
