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
