#include "CommunProduits/Affichage/CVHint.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vclgraphics/CanvasFactice.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

TEST(Hints, PlacementDansLaZoneDeTravail)
{
    const TRect zone(0, 0, 1000, 700);
    // Near the right edge: it ends at the point's x.
    EXPECT_EQ(TCVHintCommun::PlacerDansZone(TRect(0, 0, 200, 30), TPoint(950, 100), zone), TRect(750, 100, 950, 130));
    // Near the bottom: it ends at the point's y.
    EXPECT_EQ(TCVHintCommun::PlacerDansZone(TRect(0, 0, 200, 30), TPoint(100, 690), zone), TRect(100, 660, 300, 690));
    // Taller than the area: cut to its height.
    EXPECT_EQ(TCVHintCommun::PlacerDansZone(TRect(0, 0, 200, 900), TPoint(100, 10), zone), TRect(100, 0, 300, 700));
    // Inside: where asked.
    EXPECT_EQ(TCVHintCommun::PlacerDansZone(TRect(0, 0, 200, 30), TPoint(10, 20), zone), TRect(10, 20, 210, 50));
}

TEST(Hints, TexteHtmlEtDepassement)
{
    AssurerApplication();
    EXPECT_EQ(TCVHintCommun::HintHtml(QStringLiteral("<b>x</b>"), 300), QStringLiteral("<hintcalvernhtml!>[300]<b>x</b>"));
    TCanvasFactice canevas;
    canevas.LargeurCaractere = 10;
    EXPECT_FALSE(TCVHintCommun::HtmlDepasse(&canevas, QStringLiteral("<i>abc</i>"), TRect(0, 0, 100, 40)));
    EXPECT_TRUE(TCVHintCommun::HtmlDepasse(&canevas, QStringLiteral("<i>abcdefghijklmno</i>"), TRect(0, 0, 100, 14)));
}

class HintsFenetre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(10, 10, 300, 200);
        FFiche->Show();
        FFiche->activateWindow();
        QApplication::setActiveWindow(FFiche);
        QApplication::processEvents();
        FHint = Nouveau<TCVHintCommun>();
    }
    void TearDown() override
    {
        Liberer(FHint);
        Liberer(FFiche);
    }
    TForm* FFiche = nullptr;
    TCVHintCommun* FHint = nullptr;
};

TEST_F(HintsFenetre, LaLargeurDUnHintHtml)
{
    if (!Screen()->ActiveForm())
        GTEST_SKIP() << "pas de fiche active sur cette plateforme";
    EXPECT_EQ(FHint->CalcHintRect(1000, TCVHintCommun::HintHtml(QStringLiteral("<b>Gras</b>"), 80)).Width(), 450);
    EXPECT_EQ(FHint->CalcHintRect(1000, TCVHintCommun::HintHtml(QStringLiteral("<b>Autre</b>"), 300)).Width(), 300);
    const Integer avant = FHint->NombreMisesEnPage();
    FHint->CalcHintRect(1000, TCVHintCommun::HintHtml(QStringLiteral("<b>Autre</b>"), 300));
    EXPECT_EQ(FHint->NombreMisesEnPage(), avant);
    const TRect simple = FHint->CalcHintRect(1000, QStringLiteral("Un conseil"));
    EXPECT_GT(simple.Width(), 2 * 3);
    EXPECT_LE(simple.Width(), 450 + 6);
}

TEST_F(HintsFenetre, LaFenetreEstBlancheEncadreeDeGris)
{
    if (!Screen()->ActiveForm())
        GTEST_SKIP() << "pas de fiche active sur cette plateforme";
    const TRect r = FHint->CalcHintRect(1000, QStringLiteral("Un conseil"));
    FHint->ActivateHintData(r, QStringLiteral("Un conseil"), new TCVHintData(TPoint(50, 50)));
    EXPECT_EQ(FHint->Left(), 50);
    const QImage image = FHint->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), CouleurVersQColor(JeuxCouleursNeutre().CouleurFoncee));
    EXPECT_EQ(image.pixelColor(1, image.height() / 2), QColor(Qt::white));
    FHint->ReleaseHandle();
}

TEST(Hints, LeGestionnaireMontreLesHintsDansSaFenetre)
{
    AssurerApplication();
    const TColor couleur = Application()->HintColor;
    {
        THintManager gestionnaire;
        EXPECT_EQ(Application()->HintColor, clWhite);
        QString vide;
        bool montrer = true;
        THintInfo info;
        gestionnaire.OnShowHint(vide, montrer, info);
        EXPECT_TRUE(montrer);
        EXPECT_FALSE(gestionnaire.Fenetre());
        QString texte = QStringLiteral("Aide");
        gestionnaire.OnShowHint(texte, montrer, info);
        EXPECT_FALSE(montrer);
        EXPECT_TRUE(gestionnaire.Fenetre());
    }
    EXPECT_FALSE(Application()->OnShowHint);
    Application()->HintColor = couleur;
}

} // namespace
