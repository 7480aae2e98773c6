#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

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

} // namespace
