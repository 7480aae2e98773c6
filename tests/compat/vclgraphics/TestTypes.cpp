#include "compat/vclgraphics/ApplicationGui.h"

#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphics.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace {

TEST(Rect, BordsDroitEtBasExclus)
{
    const TRect r(1, 2, 5, 7);
    EXPECT_EQ(r.Width(), 4);
    EXPECT_EQ(r.Height(), 5);
    EXPECT_TRUE(r.Contains(TPoint(4, 6)));
    EXPECT_FALSE(r.Contains(TPoint(5, 6)));
    EXPECT_FALSE(r.Contains(TPoint(4, 7)));
    const QRect q = r.VersQRect();
    EXPECT_EQ(q, QRect(1, 2, 4, 5));
    EXPECT_EQ(q.right(), 4);
    EXPECT_EQ(q.bottom(), 6);
    EXPECT_EQ(TRect::DeQRect(q), r);
    EXPECT_TRUE(TRect(3, 3, 3, 9).IsEmpty());
    EXPECT_TRUE(TRect(5, 5, 2, 9).IsEmpty());
    EXPECT_EQ(TRect::Intersection(TRect(0, 0, 4, 4), TRect(2, 2, 6, 6)), TRect(2, 2, 4, 4));
    EXPECT_EQ(TRect::Intersection(TRect(0, 0, 2, 2), TRect(2, 2, 6, 6)), TRect());
    EXPECT_EQ(Bounds(3, 4, 10, 20), TRect(3, 4, 13, 24));
}

TEST(MulDiv, ArrondiAuPlusPres)
{
    EXPECT_EQ(MulDiv(8, 96, 72), 11);
    EXPECT_EQ(MulDiv(-8, 96, 72), -11);
    EXPECT_EQ(MulDiv(16, 144, 96), 24);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(Couleurs, SystemeDepuisLaTableEtMarqueurs)
{
    struct { TColor Couleur; TColorRef Rgb; } cas[] = {
        {clWindow, 0xFFFFFF},   {clWindowText, 0x000000}, {clBtnFace, 0xF0F0F0},
        {clHighlight, 0xD77800}, {clInfoBk, 0xE1FFFF},     {clGrayText, 0x6D6D6D},
        {clRed, 0x0000FF},      {TColor(0x02123456), 0x123456}, {clNone, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ColorToRGB(c.Couleur), c.Rgb) << std::hex << c.Couleur;
    EXPECT_EQ(clNone, 0x1FFFFFFF);
    EXPECT_EQ(Cardinal(clBtnFace), 0xFF00000Fu);
    EXPECT_EQ(CouleurVersQRgb(clRed), qRgb(255, 0, 0));
    EXPECT_EQ(QRgbVersCouleur(qRgb(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Police, TailleEtHauteurEnPixelsA96)
{
    AssurerApplicationGui();
    TFont f;
    EXPECT_EQ(f.PixelsPerInch(), 96);
    f.SetSize(8);
    EXPECT_EQ(f.Height(), -11);
    f.SetSize(10);
    EXPECT_EQ(f.Height(), -13);
    f.SetHeight(-11);
    EXPECT_EQ(f.Size(), 8);
    f.SetHeight(-16);
    EXPECT_EQ(f.Size(), 12);
    EXPECT_EQ(f.VersQFont().pixelSize(), 16);
    TFont g;
    g.SetPixelsPerInch(144);
    g.SetSize(8);
    EXPECT_EQ(g.Height(), -16);
}

TEST(Police, HauteurPositiveEstLaCellule)
{
    AssurerApplicationGui();
    TFont f;
    f.SetName(QStringLiteral("Arial"));
    f.SetHeight(20);
    const QFontMetrics& m = f.Metriques();
    EXPECT_NEAR(m.ascent() + m.descent(), 20, 1);
    EXPECT_LT(f.VersQFont().pixelSize(), 20);
}

TEST(Police, FamillesInstallees)
{
    AssurerApplicationGui();
    struct { const char* Nom; const char* Famille; } cas[] = {
        {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}, {"Tahoma", "Liberation Sans"},
        {"Calibri", "Carlito"}, {"Times New Roman", "Liberation Serif"}, {"Inconnue", "Liberation Sans"}};
    for (const auto& c : cas) {
        EXPECT_EQ(TFont::FamilleInstallee(QString::fromUtf8(c.Nom)), QString::fromUtf8(c.Famille)) << c.Nom;
        TFont f;
        f.SetName(QString::fromUtf8(c.Nom));
        // The family is really there, not a fallback.
        EXPECT_EQ(QFontInfo(f.VersQFont()).family(), QString::fromUtf8(c.Famille)) << c.Nom;
    }
}

TEST(Police, ChangementNotifieEtStyle)
{
    TFont f;
    int n = 0;
    struct Compteur { int* n; void Changement(TObject*) { ++*n; } } compteur{&n};
    f.OnChange = TNotifyEvent::De<&Compteur::Changement>(&compteur);
    f.SetStyle(TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline});
    f.SetStyle(TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline});
    f.SetColor(clRed);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(f.VersQFont().bold());
    EXPECT_TRUE(f.VersQFont().underline());
    EXPECT_FALSE(f.VersQFont().italic());
}

TEST(Pinceau, UneCouleurRendUnPinceauVidePlein)
{
    TBrush b;
    b.SetStyle(TBrushStyle::bsClear);
    b.SetColor(clRed);
    EXPECT_EQ(b.Style(), TBrushStyle::bsSolid);
}

TEST(Metriques, TableFixeEtEcranDeTest)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXCURSOR), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXDRAG), 4);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
    TMoniteur a{0, TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 728), true};
    TMoniteur b{1, TRect(1024, 0, 2944, 1080), TRect(1024, 0, 2944, 1040), false};
    Ecran()->DefinirMoniteurs({a, b});
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(Ecran()->MonitorFromPoint(TPoint(2000, 50)).MonitorNum, 1);
    EXPECT_EQ(Ecran()->MonitorFromPoint(TPoint(5000, 50)).MonitorNum, 1);
    EXPECT_EQ(Ecran()->MonitorFromRect(TRect(900, 0, 1200, 100)).MonitorNum, 1);
    EXPECT_EQ(Ecran()->DesktopRect(), TRect(0, 0, 2944, 1080));
    EXPECT_EQ(Ecran()->WorkAreaRect(), TRect(0, 0, 1024, 728));
    Ecran()->DefinirMoniteurs({});
    Ecran()->SetPixelsPerInch(144);
    TFont f;
    EXPECT_EQ(f.PixelsPerInch(), 144);
    Ecran()->SetPixelsPerInch(96);
}

} // namespace
