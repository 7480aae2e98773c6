#include "CommunProduits/Affichage/CVControlesDivers.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/rtl/DateTime.h"
#include "compat/vcl/ExtCtrls.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ControlesDivers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override { Liberer(FFiche); }
    TForm* FFiche = nullptr;
};

TEST_F(ControlesDivers, LHeureNeGardeQueLesHeuresEtLesMinutes)
{
    auto* t = Nouveau<TCVEditTime>(FFiche);
    t->SetTime(EncodeTime(10, 17, 45, 500));
    Word h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(t->Time(), h, m, s, ms);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(m, 17);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(ms, 0);
    EXPECT_EQ(t->TexteHeure(), QStringLiteral("10:17"));
}

TEST_F(ControlesDivers, LeSelecteurGardeSaLargeurMinimaleEtLaHauteurStandard)
{
    auto* p = Nouveau<TCVDateTimePicker>(FFiche);
    p->SetBounds(0, 0, 10, 80);
    EXPECT_EQ(p->Width(), AjusterDPI(50));
    EXPECT_EQ(p->Height(), HauteurStandardSaisie());
}

TEST_F(ControlesDivers, LaMoletteDefileDeCentVingtPixelsSeulementAvecLaBarre)
{
    auto* boite = Nouveau<TCVScrollBox>(FFiche);
    boite->SetParent(FFiche);
    boite->SetBounds(0, 0, 200, 100);
    auto* contenu = Nouveau<TPanel>(FFiche);
    contenu->SetParent(boite);
    contenu->SetBounds(0, 0, 150, 80);
    FFiche->Show();
    boite->AjusterContenu();
    QApplication::processEvents();
    EXPECT_FALSE(boite->verticalScrollBar()->isVisible());
    contenu->SetBounds(0, 0, 150, 1000);
    boite->AjusterContenu();
    QApplication::processEvents();
    ASSERT_TRUE(boite->verticalScrollBar()->isVisible());
    QWheelEvent molette(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(boite->viewport(), &molette);
    EXPECT_EQ(boite->verticalScrollBar()->value(), 120);
}

TEST_F(ControlesDivers, LaBarreDOutilsPasseALaLigne)
{
    auto* barre = Nouveau<TCVToolBar>(FFiche);
    barre->SetParent(FFiche);
    barre->SetAlign(TAlign::alNone);
    barre->SetBounds(0, 0, 100, 30);
    barre->SetButtonWidth(40);
    QList<TToolButton*> boutons;
    for (int i = 0; i < 3; ++i) {
        auto* b = Nouveau<TToolButton>(FFiche);
        b->SetParent(barre);
        b->SetBounds(i * 40, 0, 40, 22);
        boutons.append(b);
    }
    ASSERT_EQ(barre->ButtonCount(), 3);
    // 40 + 40 fit, the third goes to a second row.
    EXPECT_EQ(barre->CalculerRetoursALaLigne(), 2 * barre->ButtonHeight());
    EXPECT_TRUE(barre->RetourALaLigne(barre->Buttons(1)));
    barre->SetBounds(0, 0, 300, 30);
    EXPECT_EQ(barre->CalculerRetoursALaLigne(), barre->ButtonHeight());
    // A first button alone wider than the bar: nothing wraps.
    barre->SetBounds(0, 0, 30, 30);
    EXPECT_EQ(barre->CalculerRetoursALaLigne(), barre->ButtonHeight());
    EXPECT_FALSE(barre->RetourALaLigne(barre->Buttons(0)));

    auto* item = Nouveau<TMenuItem>(FFiche);
    barre->ActiverMenu(item, false);
    EXPECT_FALSE(item->Enabled());
    barre->Buttons(2)->SetMenuItem(item);
    barre->LibelleMenu(item, QStringLiteral("Imprimer"));
    EXPECT_EQ(barre->Buttons(2)->Caption(), QStringLiteral("Imprimer"));
    EXPECT_EQ(item->Caption(), QStringLiteral("Imprimer"));
}

} // namespace
