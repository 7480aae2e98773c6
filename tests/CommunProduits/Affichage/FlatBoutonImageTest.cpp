#include "CommunProduits/Affichage/CVFlatBoutonImage.h"

#include "compat/vcl/Forms.h"
#include "compat/vclgraphics/Ecran.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Clics : public TObject
{
    CV_CLASSE(Clics, TObject)
    Clics() = default;
    void Clic(TObject*) { ++Nombre; }
    int Nombre = 0;
};

class BoutonImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Ecran()->SetPixelsPerInch(96);
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(20, 20, 200, 100);
    }
    void TearDown() override { Liberer(FFiche); }

    TCVFlatBoutonImage* Bouton(Integer AGroupe, Integer ALeft)
    {
        auto* b = Nouveau<TCVFlatBoutonImage>(FFiche);
        b->SetParent(FFiche);
        b->SetLeft(ALeft);
        b->SetGroupIndex(AGroupe);
        return b;
    }
    // The placeholder's fill, away from its diagonals and frame.
    static QRgb Fond(TCVFlatBoutonImage* AB)
    {
        return AB->grab().toImage().pixel(AB->Width() / 2, 3) & 0xFFFFFF;
    }

    TForm* FFiche = nullptr;
};

TEST_F(BoutonImage, UneBandeDe120Sur20DonneDesEtatsDe20)
{
    QImage bande(120, 20, QImage::Format_ARGB32);
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 20; ++y)
            bande.setPixel(x, y, qRgba(0, x / 20 * 40, 0, 255));
    TCVPngImage strip;
    strip.DeQImage(bande);
    TCVFlatBoutonImage* b = Bouton(0, 0);
    b->SetBounds(0, 0, 50, 50);
    b->AffecterImage(&strip);
    EXPECT_EQ(b->TailleImage().cx, 20);
    EXPECT_EQ(b->TailleImage().cy, 20);
    EXPECT_EQ(b->Width(), 20);
    EXPECT_EQ(b->Height(), 20);
    b->SetEnabled(false);
    EXPECT_EQ(b->Etat(), 1);
    EXPECT_EQ(qGreen(b->ImageCourante()->VersQImage().pixel(10, 10)), 40);
}

TEST_F(BoutonImage, UneBandeTropEtroiteNeDonneRien)
{
    TCVPngImage strip;
    strip.DeQImage(QImage(5, 10, QImage::Format_ARGB32));
    TCVFlatBoutonImage* b = Bouton(0, 0);
    b->AffecterImage(&strip);
    EXPECT_EQ(b->TailleImage().cx, 16);
    EXPECT_EQ(b->TailleImage().cy, 16);
}

TEST_F(BoutonImage, GroupeCommeDesBoutonsRadio)
{
    TCVFlatBoutonImage* a = Bouton(3, 0);
    TCVFlatBoutonImage* b = Bouton(3, 30);
    TCVFlatBoutonImage* seul = Bouton(0, 60);
    // Without tab stop no focus frame tints the placeholder.
    a->SetTabStop(false);
    b->SetTabStop(false);
    Clics clics;
    seul->OnClick = TNotifyEvent::De<&Clics::Clic>(&clics);
    FFiche->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));

    EXPECT_EQ(Fond(a), 0xFFA07Au) << "normal";
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(a->EstEnfonce());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(b->EstEnfonce());
    EXPECT_FALSE(a->EstEnfonce()) << "the other of the group is released";
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(b->EstEnfonce()) << "without AllowAllUp a second click keeps it down";
    b->SetAllowAllUp(true);
    EXPECT_TRUE(a->AllowAllUp()) << "the group follows";
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(b->EstEnfonce());

    a->SetEnfonce(true);
    QTest::mouseMove(FFiche, QPoint(150, 80));
    EXPECT_EQ(Fond(a), 0xCD5C5Cu) << "down";
    QTest::mouseClick(seul, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(seul->EstEnfonce()) << "a plain button is never down";
    EXPECT_EQ(clics.Nombre, 1);
}

TEST_F(BoutonImage, DesactiverRelache)
{
    TCVFlatBoutonImage* a = Bouton(1, 0);
    a->SetTabStop(false);
    FFiche->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));
    a->SetEnfonce(true);
    a->SetEnabled(false);
    EXPECT_EQ(Fond(a), 0x808080u) << "disabled";
    a->SetEnabled(true);
    EXPECT_FALSE(a->EstEnfonce());
    EXPECT_EQ(a->Drapeaux(), TCVFlatBoutonImage::cActif);
}

TEST_F(BoutonImage, IndicesSelonLEnfoncement)
{
    TCVFlatBoutonImage* a = Bouton(1, 0);
    a->HintEnfonce = QStringLiteral("Masquer");
    a->HintRelache = QStringLiteral("Afficher");
    Clics clics;
    a->OnClick = TNotifyEvent::De<&Clics::Clic>(&clics);
    a->SetEnfonceSansClic(true);
    EXPECT_EQ(a->Hint(), QStringLiteral("Masquer"));
    a->SetEnfonce(false);
    EXPECT_EQ(a->Hint(), QStringLiteral("Afficher"));
    EXPECT_EQ(clics.Nombre, 0);
}

TEST_F(BoutonImage, CadreDeFocusTransparent)
{
    TCVFlatBoutonImage* a = Bouton(0, 0);
    FFiche->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));
    a->SetFocus();
    ASSERT_TRUE(a->Focused());
    const QRgb teinte = Fond(a);
    EXPECT_NE(teinte, 0xFFA07Au) << "the focus frame tints the button";
    a->SetTabStop(false);
    a->Invalidate();
    EXPECT_EQ(Fond(a), 0xFFA07Au);
}

} // namespace
