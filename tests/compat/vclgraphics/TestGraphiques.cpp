#include "compat/vclgraphics/ApplicationGui.h"

#include "compat/vclgraphics/Graphiques.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

class Graphiques : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplicationGui(); }
};

TEST_F(Graphiques, ScanLineEnOrdreMemoireDeBasEnHaut)
{
    TBitmap b(3, 4, TPixelFormat::pf32bit);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(TRect(0, 0, 3, 1)); // top row red
    b.Canvas()->Brush()->SetColor(clBlue);
    b.Canvas()->FillRect(TRect(0, 3, 3, 4)); // bottom row blue
    Byte* haut = b.ScanLine(0);
    Byte* bas = b.ScanLine(3);
    // The bottom row comes first in memory, each row one stride above the next.
    EXPECT_LT(bas, haut);
    EXPECT_EQ(b.ScanLine(1) - b.ScanLine(0), -12);
    // B, G, R, A.
    EXPECT_EQ(haut[0], 0);
    EXPECT_EQ(haut[2], 255);
    EXPECT_EQ(bas[0], 255);
    EXPECT_EQ(bas[2], 0);
    // Walking width x height words from the lowest address starts with the bottom row.
    const quint32* mots = reinterpret_cast<const quint32*>(bas);
    EXPECT_EQ(mots[0] & 0xFFFFFF, 0x0000FFu);   // blue in B,G,R,A little-endian
    EXPECT_EQ(mots[11] & 0xFFFFFF, 0xFF0000u);  // red
    // A write through ScanLine shows through the canvas afterwards.
    haut[0] = 0; haut[1] = 255; haut[2] = 0;
    EXPECT_EQ(b.Canvas()->Pixels(0, 0), clLime);
    EXPECT_EQ(b.Canvas()->Pixels(1, 0), clRed);
    EXPECT_THROW(b.ScanLine(4), EInvalidGraphic);
}

TEST_F(Graphiques, Bitmap24BitsEtTailleGardeLesPixels)
{
    TBitmap b(2, 2);
    EXPECT_EQ(b.PixelFormat(), TPixelFormat::pf24bit);
    Byte* l = b.ScanLine(1);
    EXPECT_EQ(b.ScanLine(0) - l, 8); // 2 x 3 bytes, rows padded to 4
    l[0] = 0x11; l[1] = 0x22; l[2] = 0x33;
    b.SetSize(4, 3);
    EXPECT_EQ(b.Canvas()->Pixels(0, 1), TColor(0x112233));
    EXPECT_EQ(b.Canvas()->Pixels(3, 2), clWhite);
}

TEST_F(Graphiques, PngAvecAlphaRelu)
{
    QTemporaryDir dossier;
    QImage source(6, 2, QImage::Format_ARGB32);
    source.fill(qRgba(10, 20, 30, 128));
    const QString chemin = dossier.filePath(QStringLiteral("a.png"));
    ASSERT_TRUE(source.save(chemin));
    TPngImage png;
    png.LoadFromFile(chemin);
    EXPECT_EQ(png.ColorType(), 6);
    EXPECT_EQ(png.Width(), 6);
    EXPECT_EQ(png.AlphaPixel(5, 1), 128);
    TPicture picture;
    picture.LoadFromFile(chemin);
    ASSERT_NE(picture.Png(), nullptr);
    EXPECT_EQ(picture.Width(), 6);
    // A bitmap made from it keeps the alpha in 32 bits.
    EXPECT_EQ(picture.Bitmap()->PixelFormat(), TPixelFormat::pf32bit);
}

TEST_F(Graphiques, OctetsQuiNeSontPasUneImageRefuses)
{
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    const QByteArray faux("\x89PNG\r\n\x1a\nxxxxIHDR\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x08\x06\0\0\0\0\0\0\0", 33);
    flux->WriteBuffer(faux.constData(), faux.size());
    flux->SetPosition(0);
    TPngImage png;
    EXPECT_THROW(png.LoadFromStream(flux), EInvalidGraphic);
    flux->SetPosition(0);
    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromStream(flux), EInvalidGraphic);
    Liberer(flux);
}

TEST_F(Graphiques, RessourcesParNom)
{
    QTemporaryDir dossier;
    QDir(dossier.path()).mkpath(QStringLiteral("PNG"));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    ASSERT_TRUE(image.save(dossier.filePath(QStringLiteral("PNG/BtnAide.png"))));
    const QString avant = RacineRessources();
    DefinirRacineRessources(dossier.path());
    TPngImage png;
    png.LoadFromResourceName(QStringLiteral("BtnAide"));
    EXPECT_EQ(png.Width(), 4);
    EXPECT_THROW(png.LoadFromResourceName(QStringLiteral("Absente")), EResNotFound);
    EXPECT_THROW(png.LoadFromResourceName(QStringLiteral("../PNG/BtnAide")), EResNotFound);
    DefinirRacineRessources(avant);
}

TEST_F(Graphiques, ListeDImagesCoupeUneBandeEtDessine)
{
    TImageList liste(2, 2);
    QImage bande(6, 2, QImage::Format_ARGB32);
    bande.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            bande.setPixel(x, y, qRgb(0, 0, 255));
    TPngImage png;
    png.DeQImage(bande);
    EXPECT_EQ(liste.Add(&png), 0);
    EXPECT_EQ(liste.Count(), 3);
    QImage cible(4, 4, QImage::Format_RGB32);
    cible.fill(Qt::white);
    TCanvas c(&cible);
    liste.Draw(&c, 1, 1, 1);
    EXPECT_EQ(c.Pixels(1, 1), clBlue);
    EXPECT_EQ(c.Pixels(3, 3), clWhite);
    TBitmap masque;
    TBitmap b(2, 2, TPixelFormat::pf24bit);
    b.Canvas()->Brush()->SetColor(clFuchsia);
    b.Canvas()->FillRect(TRect(0, 0, 2, 2));
    b.Canvas()->Pixel(0, 0, clLime);
    EXPECT_EQ(liste.AddMasked(&b, clFuchsia), 3);
    EXPECT_EQ(qAlpha(liste.Image(3).pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(liste.Image(3).pixel(0, 0)), 255);
}

TEST_F(Graphiques, BitmapTransparentEtAlphaConstant)
{
    TBitmap b(2, 1, TPixelFormat::pf24bit);
    b.Canvas()->Pixel(0, 0, clRed);
    b.Canvas()->Pixel(1, 0, clFuchsia);
    b.SetTransparentColor(clFuchsia);
    b.SetTransparent(true);
    QImage cible(4, 2, QImage::Format_RGB32);
    cible.fill(qRgb(0, 0, 255));
    TCanvas c(&cible);
    c.Draw(0, 0, &b);
    EXPECT_EQ(c.Pixels(0, 0), clRed);
    EXPECT_EQ(c.Pixels(1, 0), clBlue);
    b.SetTransparent(false);
    c.Draw(2, 1, &b, 128);
    EXPECT_NEAR(GetRValue(ColorToRGB(c.Pixels(2, 1))), 128, 1);
}

} // namespace

namespace {

TEST_F(Graphiques, JpegEtIconeAllerRetour)
{
    QTemporaryDir dossier;
    TBitmap b(8, 8, TPixelFormat::pf24bit);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(TRect(0, 0, 8, 8));
    TJPEGImage jpeg;
    jpeg.Assign(&b);
    const QString cheminJpeg = dossier.filePath(QStringLiteral("a.jpg"));
    jpeg.SaveToFile(cheminJpeg);
    TPicture p;
    p.LoadFromFile(cheminJpeg);
    ASSERT_TRUE(Est<TJPEGImage>(p.Graphic()));
    EXPECT_EQ(p.Width(), 8);
    const QRgb milieu = p.Graphic()->VersQImage().pixel(4, 4);
    EXPECT_GT(qRed(milieu), 200);
    EXPECT_LT(qGreen(milieu), 60);
    TIcon icone;
    icone.Assign(&b);
    const QString cheminIco = dossier.filePath(QStringLiteral("a.ico"));
    icone.SaveToFile(cheminIco);
    TPicture q;
    q.LoadFromFile(cheminIco);
    ASSERT_TRUE(Est<TIcon>(q.Graphic()));
    EXPECT_EQ(q.Height(), 8);
    EXPECT_THROW(q.LoadFromFile(dossier.filePath(QStringLiteral("a.gif2"))), EInvalidGraphic);
}

} // namespace
