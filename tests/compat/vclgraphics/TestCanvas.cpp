#include "compat/vclgraphics/ApplicationGui.h"

#include "compat/vclgraphics/CanvasFactice.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphics.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>

#include <functional>
#include <map>

namespace {

// The pixels of the top-left corner as text: one character per pixel from a
// colour legend, '?' for a colour outside it.
QStringList Dessin(const QImage& AImage, int ALargeur, int AHauteur)
{
    static const std::map<QRgb, char> legende = {
        {qRgb(255, 255, 255), '.'}, {qRgb(0, 0, 0), '#'}, {qRgb(255, 0, 0), 'r'}, {qRgb(0, 0, 255), 'b'},
        {qRgb(0, 255, 255), 'c'}};
    QStringList lignes;
    for (int y = 0; y < AHauteur; ++y) {
        QString l;
        for (int x = 0; x < ALargeur; ++x) {
            const auto it = legende.find(AImage.pixel(x, y) | 0xFF000000u);
            l.append(QChar(it == legende.end() ? '?' : it->second));
        }
        lignes.append(l);
    }
    return lignes;
}

struct CasPixels
{
    const char* Nom;
    std::function<void(TCanvas*)> Dessiner;
    QStringList Attendu;
};

class PixelsDor : public ::testing::TestWithParam<CasPixels>
{
protected:
    void SetUp() override { AssurerApplicationGui(); }
};

TEST_P(PixelsDor, DonneLesPixelsDeLaPlateforme)
{
    const CasPixels& cas = GetParam();
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        cas.Dessiner(&canvas);
    }
    const QStringList obtenu = Dessin(image, 10, 8);
    EXPECT_EQ(obtenu, cas.Attendu) << cas.Nom << "\n" << obtenu.join(u'\n').toStdString();
    if (obtenu != cas.Attendu)
        image.save(QStringLiteral("echec_%1.png").arg(QLatin1String(cas.Nom)));
}

void Pinceau(TCanvas* c, TColor couleur)
{
    c->Brush()->SetColor(couleur);
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, PixelsDor,
    ::testing::Values(
        CasPixels{"Rectangle",
                  [](TCanvas* c) { Pinceau(c, clRed); c->Rectangle(1, 1, 7, 6); },
                  {"..........", ".######...", ".#rrrr#...", ".#rrrr#...", ".#rrrr#...", ".######...", "..........", ".........."}},
        CasPixels{"RectangleSansStylo",
                  [](TCanvas* c) {
                      Pinceau(c, clRed);
                      c->Pen()->SetStyle(TPenStyle::psClear);
                      c->Rectangle(1, 1, 7, 6);
                  },
                  {"..........", ".rrrrr....", ".rrrrr....", ".rrrrr....", ".rrrrr....", "..........", "..........", ".........."}},
        CasPixels{"RectangleStyloEpaisCentre",
                  [](TCanvas* c) {
                      c->Brush()->SetStyle(TBrushStyle::bsClear);
                      c->Pen()->SetWidth(3);
                      c->Rectangle(2, 2, 8, 7);
                  },
                  // The one-pixel outline covers 2..7 x 2..6; three pixels centred on it.
                  {"..........", ".########.", ".########.", ".########.", ".###..###.", ".########.", ".########.", ".########."}},
        CasPixels{"RectangleStyloEpaisALInterieur",
                  [](TCanvas* c) {
                      c->Brush()->SetColor(clRed);
                      c->Pen()->SetWidth(2);
                      c->Pen()->SetStyle(TPenStyle::psInsideFrame);
                      c->Rectangle(1, 1, 8, 7);
                  },
                  {"..........", ".#######..", ".#######..", ".##rrr##..", ".##rrr##..", ".#######..", ".#######..", ".........."}},
        CasPixels{"RectangleCreux",
                  [](TCanvas* c) { c->Brush()->SetStyle(TBrushStyle::bsClear); c->Rectangle(TRect(2, 2, 5, 5)); },
                  {"..........", "..........", "..###.....", "..#.#.....", "..###.....", "..........", "..........", ".........."}},
        CasPixels{"FillRect",
                  [](TCanvas* c) { Pinceau(c, clBlue); c->FillRect(TRect(1, 2, 4, 4)); },
                  {"..........", "..........", ".bbb......", ".bbb......", "..........", "..........", "..........", ".........."}},
        CasPixels{"FillRectVideOuALEnvers",
                  [](TCanvas* c) { Pinceau(c, clBlue); c->FillRect(TRect(4, 4, 4, 6)); c->FillRect(TRect(5, 5, 2, 2)); },
                  {"..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}},
        CasPixels{"FrameRect",
                  [](TCanvas* c) { Pinceau(c, clBlack); c->FrameRect(TRect(0, 0, 5, 4)); },
                  {"#####.....", "#...#.....", "#...#.....", "#####.....", "..........", "..........", "..........", ".........."}},
        CasPixels{"LigneHorizontaleSansDernierPoint",
                  [](TCanvas* c) { c->MoveTo(1, 1); c->LineTo(5, 1); },
                  {"..........", ".####.....", "..........", "..........", "..........", "..........", "..........", ".........."}},
        CasPixels{"LigneVerticaleMonteeSansDernierPoint",
                  [](TCanvas* c) { c->MoveTo(2, 5); c->LineTo(2, 1); },
                  {"..........", "..........", "..#.......", "..#.......", "..#.......", "..#.......", "..........", ".........."}},
        CasPixels{"LigneDiagonaleEtSuite",
                  [](TCanvas* c) { c->MoveTo(0, 0); c->LineTo(3, 3); c->LineTo(6, 3); },
                  {"#.........", ".#........", "..#.......", "...###....", "..........", "..........", "..........", ".........."}},
        CasPixels{"LigneAuStyloVide",
                  [](TCanvas* c) { c->Pen()->SetStyle(TPenStyle::psClear); c->MoveTo(0, 0); c->LineTo(6, 0); },
                  {"..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}},
        CasPixels{"PointsEtLigneEnPointillesSurFondOpaque",
                  [](TCanvas* c) {
                      Pinceau(c, clRed);
                      c->Pen()->SetStyle(TPenStyle::psDot);
                      c->MoveTo(0, 0);
                      c->LineTo(9, 0);
                      c->Brush()->SetStyle(TBrushStyle::bsClear);
                      c->MoveTo(0, 1);
                      c->LineTo(9, 1);
                  },
                  {"###rrr###.", "###...###.", "..........", "..........", "..........", "..........", "..........", ".........."}},
        CasPixels{"ClipRectangle",
                  [](TCanvas* c) { Pinceau(c, clBlue); c->SelectClipRect(TRect(2, 1, 4, 3)); c->FillRect(TRect(0, 0, 10, 8)); },
                  {"..........", "..bb......", "..bb......", "..........", "..........", "..........", "..........", ".........."}},
        CasPixels{"ClipRegionEtExclusion",
                  [](TCanvas* c) {
                      Pinceau(c, clBlue);
                      c->SelectClipRegion(QRegion(0, 0, 2, 2) + QRegion(6, 4, 2, 2));
                      c->ExcludeClipRect(TRect(0, 0, 1, 1));
                      c->FillRect(TRect(0, 0, 10, 8));
                      c->SupprimerClip();
                      c->Pixel(9, 7, clRed);
                  },
                  {".b........", "bb........", "..........", "..........", "......bb..", "......bb..", "..........", ".........r"}},
        CasPixels{"PolygoneRempli",
                  [](TCanvas* c) {
                      Pinceau(c, clRed);
                      c->Pen()->SetStyle(TPenStyle::psClear);
                      c->Polygon({TPoint(1, 1), TPoint(5, 1), TPoint(5, 5), TPoint(1, 5)});
                  },
                  {"..........", ".rrrr.....", ".rrrr.....", ".rrrr.....", ".rrrr.....", "..........", "..........", ".........."}},
        CasPixels{"SauverRestaurer",
                  [](TCanvas* c) {
                      Pinceau(c, clRed);
                      c->Sauver();
                      Pinceau(c, clBlue);
                      c->SelectClipRect(TRect(0, 0, 1, 1));
                      c->Restaurer();
                      c->FillRect(TRect(0, 0, 2, 1));
                  },
                  {"rr........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}}),
    [](const ::testing::TestParamInfo<CasPixels>& info) { return std::string(info.param.Nom); });

class CanvasImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationGui();
        image = QImage(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    QImage image;
};

TEST_F(CanvasImage, UnTraitEnXorDessineDeuxFoisRendLImage)
{
    {
        TCanvas c(&image);
        Pinceau(&c, clRed);
        c.FillRect(TRect(0, 0, 20, 30));
        c.Pixel(25, 5, clBlue);
    }
    const QImage avant = image.copy();
    TCanvas c(&image);
    c.Pen()->SetMode(TPenMode::pmXor);
    c.Pen()->SetColor(clAqua);
    c.Brush()->SetStyle(TBrushStyle::bsClear);
    for (int fois = 0; fois < 2; ++fois) {
        c.MoveTo(2, 3);
        c.LineTo(37, 21);
        c.Rectangle(5, 5, 30, 25);
        if (fois == 0) {
            EXPECT_NE(image, avant);
            // Over white, XOR with aqua (00FFFF) gives red.
            EXPECT_EQ(c.Pixels(20, 5), clRed);
        }
    }
    EXPECT_EQ(image, avant);
}

TEST_F(CanvasImage, LeModeNotInverseEtSAnnule)
{
    const QImage avant = image.copy();
    TCanvas c(&image);
    c.Pen()->SetMode(TPenMode::pmNot);
    c.Rectangle(3, 3, 12, 12);
    EXPECT_EQ(c.Pixels(5, 5), clBlack);
    EXPECT_EQ(c.Pixels(3, 3), clBlack);
    c.Rectangle(3, 3, 12, 12);
    EXPECT_EQ(image, avant);
}

TEST_F(CanvasImage, FondDuTexteOpaqueSelonLePinceau)
{
    TCanvas c(&image);
    c.Font()->SetColor(clBlack);
    Pinceau(&c, clRed);
    // Spaces: the cell is all background, no glyph pixel to read.
    c.TextOut(2, 2, QStringLiteral("    "));
    const TSize t = c.TextExtent(QStringLiteral("    "));
    ASSERT_GT(t.cx, 4);
    EXPECT_EQ(c.Pixels(2, 2), clRed);
    EXPECT_EQ(c.Pixels(2 + t.cx - 1, 2 + t.cy - 1), clRed);
    EXPECT_EQ(c.Pixels(2 + t.cx, 2), clWhite);
    EXPECT_EQ(c.Pixels(2, 2 + t.cy), clWhite);
    EXPECT_EQ(c.PenPos(), TPoint(2 + t.cx, 2));

    c.Brush()->SetStyle(TBrushStyle::bsClear);
    c.TextOut(2, 20, QStringLiteral("    "));
    EXPECT_EQ(c.Pixels(3, 21), clWhite);
    // A hatched brush leaves the text background alone too.
    c.Brush()->SetStyle(TBrushStyle::bsCross);
    c.TextOut(20, 20, QStringLiteral("    "));
    EXPECT_EQ(c.Pixels(21, 21), clWhite);
}

TEST_F(CanvasImage, TextRectRemplitToutLeRectangleEtCoupeLeTexte)
{
    TCanvas c(&image);
    Pinceau(&c, clBlue);
    c.Font()->SetColor(clRed);
    c.TextRect(TRect(5, 5, 15, 12), 8, 5, QStringLiteral("WWWWWWWWWWWWWW"));
    // Left of the text's origin: only the background.
    EXPECT_EQ(c.Pixels(5, 5), clBlue);
    EXPECT_EQ(c.Pixels(7, 11), clBlue);
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(c.Pixels(15, y), clWhite) << "rien à droite, ligne " << y;
        EXPECT_EQ(c.Pixels(4, y), clWhite);
    }
    bool texte = false;
    for (int y = 5; y < 12; ++y)
        for (int x = 5; x < 15; ++x)
            texte |= c.Pixels(x, y) != clBlue;
    EXPECT_TRUE(texte);
}

TEST_F(CanvasImage, PoliceTourneeDessineVersLeHaut)
{
    TCanvas c(&image);
    Pinceau(&c, clRed);
    c.Font()->SetOrientation(900);
    c.TextOut(5, 28, QStringLiteral("      "));
    const TSize t = c.TextExtent(QStringLiteral("      "));
    // Turned a quarter counterclockwise, the cell stands above its origin.
    EXPECT_EQ(c.Pixels(5 + t.cy / 2, 28 - t.cx / 2), clRed);
    EXPECT_EQ(c.Pixels(5 + t.cy / 2, 28 + 1), clWhite);
}

TEST_F(CanvasImage, MelangeAlphaConstant)
{
    TCanvas c(&image);
    c.RemplirAlpha(TRect(0, 0, 10, 10), clBlack, 128);
    const TColorRef p = ColorToRGB(c.Pixels(5, 5));
    EXPECT_NEAR(GetRValue(p), 127, 1);
    EXPECT_NEAR(GetBValue(p), 127, 1);
    EXPECT_EQ(c.Pixels(10, 10), clWhite);
}

TEST_F(CanvasImage, CopyRectCopieEtXor)
{
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(qRgb(255, 0, 0));
    TCanvas cs(&source);
    TCanvas c(&image);
    c.CopyRect(TRect(0, 0, 4, 4), &cs, TRect(0, 0, 4, 4));
    EXPECT_EQ(c.Pixels(3, 3), clRed);
    EXPECT_EQ(c.Pixels(4, 4), clWhite);
    c.SetCopyMode(cmSrcInvert);
    c.CopyRect(TRect(0, 0, 4, 4), &cs, TRect(0, 0, 4, 4));
    EXPECT_EQ(c.Pixels(3, 3), clBlack);
}

TEST(Canvas, SansPeripheriqueNeDessinePas)
{
    TCanvas c;
    EXPECT_FALSE(c.HandleAllocated());
    EXPECT_THROW(c.FillRect(TRect(0, 0, 2, 2)), EInvalidOperation);
    EXPECT_EQ(c.Pixels(0, 0), -1);
}

TEST(Canvas, LaMemeSuiteSurQPictureDonneLesMemesPixels)
{
    AssurerApplicationGui();
    auto dessiner = [](TCanvas* c) {
        Pinceau(c, clRed);
        c->Rectangle(1, 1, 7, 6);
        c->MoveTo(0, 7);
        c->LineTo(9, 7);
    };
    QImage direct(10, 8, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        TCanvas c(&direct);
        dessiner(&c);
    }
    QPicture picture;
    {
        TCanvas c(&picture);
        dessiner(&c);
        c.Terminer();
    }
    QImage rejoue(10, 8, QImage::Format_RGB32);
    rejoue.fill(Qt::white);
    QPainter p(&rejoue);
    picture.play(&p);
    p.end();
    EXPECT_EQ(Dessin(rejoue, 10, 8), Dessin(direct, 10, 8));
}

TEST(Canvas, EcritUnPdf)
{
    AssurerApplicationGui();
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        TCanvas c(&pdf);
        c.Font()->SetName(QStringLiteral("Arial"));
        c.TextOut(10, 10, QStringLiteral("Emploi du temps"));
        c.Rectangle(5, 5, 200, 40);
        c.Terminer();
    }
    EXPECT_TRUE(tampon.data().startsWith("%PDF"));
    EXPECT_GT(tampon.data().size(), 500);
}

} // namespace

namespace {

TEST(Canvas, SurUnePixmap)
{
    AssurerApplicationGui();
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::white);
    {
        TCanvas c(&pixmap);
        c.Brush()->SetColor(clRed);
        c.Rectangle(0, 0, 5, 5);
        EXPECT_EQ(c.Pixels(2, 2), -1); // not an image: no pixel reading
    }
    const QImage i = pixmap.toImage();
    EXPECT_EQ(i.pixel(2, 2) | 0xFF000000u, qRgb(255, 0, 0));
    EXPECT_EQ(i.pixel(4, 4) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(i.pixel(5, 5) | 0xFF000000u, qRgb(255, 255, 255));
}

} // namespace
