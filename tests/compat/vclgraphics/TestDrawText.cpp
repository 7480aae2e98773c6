#include "compat/vclgraphics/ApplicationGui.h"

#include "compat/vclgraphics/CanvasFactice.h"

#include <gtest/gtest.h>

namespace {

// Fixed metrics: 7 pixels a character, lines 13 high (ascent 10).
struct CasDrawText
{
    const char* Nom;
    QString Texte;
    TRect Rect;
    Cardinal Format;
    Integer Resultat;
    QList<TTexteEcrit> Textes;
    TRect RectApres;
    QList<TSoulignement> Soulignements = {};
};

TTexteEcrit E(Integer x, Integer y, const char* t)
{
    return TTexteEcrit{x, y, QString::fromUtf8(t), clWindowText, 0, false};
}

class DrawTextFactice : public ::testing::TestWithParam<CasDrawText>
{
protected:
    void SetUp() override { AssurerApplicationGui(); }
};

TEST_P(DrawTextFactice, PlaceLeTexteCommeLaPlateforme)
{
    const CasDrawText& cas = GetParam();
    TCanvasFactice c(200, 100);
    c.Brush()->SetStyle(TBrushStyle::bsClear);
    TRect r = cas.Rect;
    const Integer h = c.DrawText(cas.Texte, r, cas.Format);
    EXPECT_EQ(h, cas.Resultat);
    EXPECT_EQ(r, cas.RectApres);
    ASSERT_EQ(c.Textes.size(), cas.Textes.size());
    for (qsizetype i = 0; i < c.Textes.size(); ++i) {
        EXPECT_EQ(c.Textes[i].X, cas.Textes[i].X) << i;
        EXPECT_EQ(c.Textes[i].Y, cas.Textes[i].Y) << i;
        EXPECT_EQ(c.Textes[i].Texte, cas.Textes[i].Texte) << i;
    }
    EXPECT_EQ(c.Soulignements, cas.Soulignements);
}

const QString crlf = QStringLiteral("\r\n");

INSTANTIATE_TEST_SUITE_P(
    Canvas, DrawTextFactice,
    ::testing::Values(
        CasDrawText{"GaucheUneLigne", "Hello", TRect(0, 0, 100, 20), DT_SINGLELINE, 13, {E(0, 0, "Hello")}, TRect(0, 0, 100, 20)},
        CasDrawText{"CentreEtMilieu", "Hello", TRect(0, 0, 100, 20), DT_SINGLELINE | DT_CENTER | DT_VCENTER, 16,
                    {E(32, 3, "Hello")}, TRect(0, 0, 100, 20)},
        CasDrawText{"DroiteEtBas", "Hello", TRect(10, 0, 110, 20), DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 20,
                    {E(75, 7, "Hello")}, TRect(10, 0, 110, 20)},
        CasDrawText{"MilieuSansUneLigneIgnore", "Hello", TRect(0, 0, 100, 40), DT_VCENTER, 13, {E(0, 0, "Hello")},
                    TRect(0, 0, 100, 40)},
        CasDrawText{"CoupureAuxEspaces", "aaa bbb ccc", TRect(0, 0, 50, 40), DT_WORDBREAK, 26,
                    {E(0, 0, "aaa bbb"), E(0, 13, "ccc")}, TRect(0, 0, 50, 40)},
        CasDrawText{"MotTropLongGardeEntier", "abcdefghij kl", TRect(0, 0, 30, 40), DT_WORDBREAK, 26,
                    {E(0, 0, "abcdefghij"), E(0, 13, "kl")}, TRect(0, 0, 30, 40)},
        CasDrawText{"CoupureEtRetours", "aaa bbb" + crlf + "c", TRect(0, 0, 30, 60), DT_WORDBREAK | DT_CENTER, 39,
                    {E(4, 0, "aaa"), E(4, 13, "bbb"), E(11, 26, "c")}, TRect(0, 0, 30, 60)},
        CasDrawText{"RetoursSansCoupure", "ab" + crlf + "cd\ne", TRect(0, 0, 100, 60), DT_LEFT, 39,
                    {E(0, 0, "ab"), E(0, 13, "cd"), E(0, 26, "e")}, TRect(0, 0, 100, 60)},
        CasDrawText{"UneLigneCoupeeAuRetour", "ab" + crlf + "cd", TRect(0, 0, 100, 20), DT_SINGLELINE, 13,
                    {E(0, 0, "ab")}, TRect(0, 0, 100, 20)},
        CasDrawText{"EllipseDeFin", "abcdefghij", TRect(0, 0, 50, 20), DT_SINGLELINE | DT_END_ELLIPSIS, 13,
                    {E(0, 0, "abcd...")}, TRect(0, 0, 50, 20)},
        CasDrawText{"EllipseDeMot", "abcdefghij", TRect(0, 0, 50, 20), DT_SINGLELINE | DT_WORD_ELLIPSIS, 13,
                    {E(0, 0, "abcd...")}, TRect(0, 0, 50, 20)},
        CasDrawText{"EllipseInutile", "abc", TRect(0, 0, 50, 20), DT_SINGLELINE | DT_END_ELLIPSIS, 13, {E(0, 0, "abc")},
                    TRect(0, 0, 50, 20)},
        CasDrawText{"EllipseParLigneAvecCoupure", "aaa abcdefghij", TRect(0, 0, 50, 40), DT_WORDBREAK | DT_END_ELLIPSIS,
                    26, {E(0, 0, "aaa"), E(0, 13, "abcd...")}, TRect(0, 0, 50, 40)},
        CasDrawText{"Prefixe", "&Fichier", TRect(0, 0, 100, 20), DT_SINGLELINE, 13, {E(0, 0, "Fichier")},
                    TRect(0, 0, 100, 20), {TSoulignement{0, 7, 11}}},
        CasDrawText{"PrefixeAuMilieu", "Fi&chier", TRect(0, 0, 100, 20), DT_SINGLELINE, 13, {E(0, 0, "Fichier")},
                    TRect(0, 0, 100, 20), {TSoulignement{14, 21, 11}}},
        CasDrawText{"DoubleEsperluette", "A&&B", TRect(0, 0, 100, 20), DT_SINGLELINE, 13, {E(0, 0, "A&B")},
                    TRect(0, 0, 100, 20)},
        CasDrawText{"SansPrefixe", "&Fichier", TRect(0, 0, 100, 20), DT_SINGLELINE | DT_NOPREFIX, 13,
                    {E(0, 0, "&Fichier")}, TRect(0, 0, 100, 20)},
        CasDrawText{"PrefixeCache", "&Fichier", TRect(0, 0, 100, 20), DT_SINGLELINE | DT_HIDEPREFIX, 13,
                    {E(0, 0, "Fichier")}, TRect(0, 0, 100, 20)},
        CasDrawText{"CalculUneLigne", "Hello", TRect(10, 10, 200, 200), DT_SINGLELINE | DT_CALCRECT | DT_CENTER, 13, {},
                    TRect(10, 10, 45, 23)},
        CasDrawText{"CalculAvecCoupure", "aaa bbb ccc", TRect(0, 0, 50, 0), DT_WORDBREAK | DT_CALCRECT, 26, {},
                    TRect(0, 0, 49, 26)},
        CasDrawText{"CalculMotPlusLargeQueLeRectangle", "abcdefghij kl", TRect(0, 0, 30, 0),
                    DT_WORDBREAK | DT_CALCRECT, 26, {}, TRect(0, 0, 70, 26)},
        CasDrawText{"CalculAvecEllipseGardeLaLargeur", "abcdefghij", TRect(0, 0, 50, 0),
                    DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT, 13, {}, TRect(0, 0, 49, 13)},
        CasDrawText{"CalculTexteVide", "", TRect(5, 5, 50, 50), DT_CALCRECT, 0, {}, TRect(5, 5, 5, 5)},
        // Each line break starts a line, empty ones too.
        CasDrawText{"CalculPlusieursLignes", "a" + crlf + "bbbb" + crlf + crlf, TRect(0, 0, 100, 0), DT_CALCRECT, 52, {},
                    TRect(0, 0, 28, 52)},
        CasDrawText{"Tabulations", "a\tb", TRect(0, 0, 200, 20), DT_SINGLELINE | DT_EXPANDTABS, 13,
                    {E(0, 0, "a"), E(56, 0, "b")}, TRect(0, 0, 200, 20)}),
    [](const ::testing::TestParamInfo<CasDrawText>& info) { return std::string(info.param.Nom); });

TEST(DrawText, FondOpaqueParLigneAvecUnPinceauPlein)
{
    AssurerApplicationGui();
    TCanvasFactice c(200, 100);
    c.Brush()->SetColor(clRed);
    TRect r(10, 10, 110, 50);
    c.DrawText(QStringLiteral("abc"), r, DT_CENTER | DT_SINGLELINE);
    // "abc" is 21 wide, centred at 10 + 39.
    const QImage& i = c.ImageFactice();
    EXPECT_EQ(i.pixel(49, 10), qRgb(255, 0, 0));
    EXPECT_EQ(i.pixel(69, 22), qRgb(255, 0, 0));
    EXPECT_EQ(i.pixel(48, 10), qRgb(255, 255, 255));
    EXPECT_EQ(i.pixel(70, 10), qRgb(255, 255, 255));
    EXPECT_EQ(i.pixel(49, 23), qRgb(255, 255, 255));

    c.Brush()->SetStyle(TBrushStyle::bsClear);
    TRect r2(10, 60, 110, 90);
    c.DrawText(QStringLiteral("abc"), r2, DT_SINGLELINE);
    EXPECT_EQ(i.pixel(10, 60), qRgb(255, 255, 255));
}

TEST(DrawText, CanevasSansContexteEcritQuandMeme)
{
    AssurerApplicationGui();
    TCanvasFactice c(0, 0, false);
    EXPECT_FALSE(c.HandleAllocated());
    c.TextOut(4, 5, QStringLiteral("x"));
    ASSERT_EQ(c.Textes.size(), 1);
    EXPECT_TRUE(c.Textes[0].SansContexte);
    EXPECT_EQ(c.PenPos(), TPoint(11, 5));
    EXPECT_THROW(c.FillRect(TRect(0, 0, 1, 1)), EInvalidOperation);
}

TEST(DrawText, PolicesReellesMesureEtCalcul)
{
    AssurerApplicationGui();
    QImage image(300, 100, QImage::Format_RGB32);
    TCanvas c(&image);
    c.Font()->SetName(QStringLiteral("Arial"));
    c.Font()->SetHeight(-11);
    const TTextMetric m = c.TextMetric();
    EXPECT_GE(m.tmHeight, 12);
    EXPECT_LE(m.tmHeight, 14);
    TRect r(0, 0, 300, 0);
    const Integer h = c.DrawText(QStringLiteral("Emploi du temps"), r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(h, m.tmHeight);
    EXPECT_EQ(r.Width(), c.TextWidth(QStringLiteral("Emploi du temps")));
}

} // namespace

namespace {

TEST(DrawText, TexteTourneEcritSurLeCanevasFactice)
{
    AssurerApplicationGui();
    TCanvasFactice c(100, 100);
    c.Font()->SetOrientation(450);
    c.TextOut(10, 90, QStringLiteral("Lundi"));
    ASSERT_EQ(c.Textes.size(), 1);
    EXPECT_EQ(c.Textes[0], (TTexteEcrit{10, 90, QStringLiteral("Lundi"), clWindowText, 450, false}));
    EXPECT_EQ(c.PenPos(), TPoint(45, 90));
}

} // namespace
