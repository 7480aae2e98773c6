#include "CommunProduits/Affichage/CVBouton.h"
#include "CommunProduits/Affichage/CVControlesStandard.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ControlesStandard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(0, 0, 600, 300);
    }
    void TearDown() override { Liberer(FFiche); }
    TForm* FFiche = nullptr;
};

TEST_F(ControlesStandard, UnBoutonSeTailleASonLibelleEnGardantSonBordDroit)
{
    auto* b = Nouveau<TCVButton>(FFiche);
    b->SetParent(FFiche);
    b->SetBounds(300, 10, 69, 22);
    b->SetCaption(QStringLiteral("&Oui"));
    EXPECT_EQ(b->Width(), AjusterDPI(69));
    EXPECT_EQ(b->Left() + b->Width(), 369);
    b->SetCaption(QStringLiteral("Un libellé nettement plus long que le bouton"));
    EXPECT_GT(b->Width(), 69);
    EXPECT_EQ(b->Left() + b->Width(), 369);
    EXPECT_EQ(b->Height(), HauteurStandardBouton());
}

TEST_F(ControlesStandard, UnGroupeAligneADroiteGardeSixPixelsEntreSesBoutons)
{
    TCVButton* boutons[3];
    for (int i = 0; i < 3; ++i) {
        boutons[i] = Nouveau<TCVButton>(FFiche);
        boutons[i]->SetParent(FFiche);
        boutons[i]->SetCaption(QStringLiteral("B%1").arg(i));
        boutons[i]->SetBounds(100 + i * 75, 10, 69, 22);
        boutons[i]->SetGroupeAlignementIndex(1);
    }
    boutons[2]->SetCaption(QStringLiteral("Enregistrer"));
    ASSERT_GT(boutons[2]->Width(), 69);
    EXPECT_EQ(boutons[2]->Left() + boutons[2]->Width(), 100 + 150 + 69);
    EXPECT_EQ(boutons[1]->Left() + boutons[1]->Width(), boutons[2]->Left() - 6);
    EXPECT_EQ(boutons[0]->Left() + boutons[0]->Width(), boutons[1]->Left() - 6);
    boutons[0]->SetGroupeAlignement(TAlignment::taLeftJustify);
    EXPECT_EQ(boutons[2]->GroupeAlignement(), TAlignment::taLeftJustify);
}

TEST_F(ControlesStandard, BornesEtTexteDeLaBarreDeProgression)
{
    auto* p = Nouveau<TCVProgressBar>(FFiche);
    p->SetBornes(10, 5, 0);
    EXPECT_EQ(p->Min(), 10);
    EXPECT_EQ(p->Max(), 10);
    EXPECT_EQ(p->Position(), 10);
    p->SetBornes(0, 200, 50);
    EXPECT_EQ(p->TexteAffiche(), QStringLiteral("25%"));
    p->SetCaption(QStringLiteral("Lecture"));
    EXPECT_EQ(p->TexteAffiche(), QStringLiteral("Lecture"));
    p->SetCaption(QString());
    p->SetShowPerCent(false);
    EXPECT_EQ(p->TexteAffiche(), QString());
}

TEST_F(ControlesStandard, LaJaugeEntreSesLibellesMontreLaPosition)
{
    auto* g = Nouveau<TCVGaugeLabels>(FFiche);
    g->SetParent(FFiche);
    g->SetBounds(0, 0, 200, 20);
    g->SetPosition(37);
    EXPECT_EQ(g->Gauge()->TexteAffiche(), QStringLiteral("37"));
    g->SetMax(500);
    EXPECT_EQ(g->LibelleMax()->Caption(), QStringLiteral("500"));
    g->SetLargeurLibelles(40);
    EXPECT_EQ(g->Gauge()->Left(), 40);
    EXPECT_EQ(g->Gauge()->Width(), 120);
    g->LibelleMin()->SetVisible(false);
    EXPECT_EQ(g->Gauge()->Left(), 0);
}

TEST_F(ControlesStandard, LeChampPlatDesactiveEstGris)
{
    auto* e = Nouveau<TCVPanelEdit>(FFiche);
    e->SetParent(FFiche);
    e->SetBounds(0, 0, 100, 50);
    EXPECT_EQ(e->Height(), HauteurStandardSaisie());
    EXPECT_EQ(e->grab().toImage().pixelColor(50, 3), QColor(Qt::white));
    EXPECT_EQ(e->grab().toImage().pixelColor(0, 3), QColor(0x77, 0x71, 0x6B));
    e->SetEnabled(false);
    EXPECT_EQ(e->grab().toImage().pixelColor(50, 3), QColor(0xEF, 0xEF, 0xEF));
    const TRect r = e->RectEdition();
    EXPECT_EQ(r.Left, 3);
    EXPECT_EQ(r.Right, 97);
}

class Gestes : public TObject
{
    CV_CLASSE(Gestes, TObject)
    Gestes() = default;
    void Debut(TObject*) { ++Debuts; }
    void Fin(TObject*) { ++Fins; }
    void Avant(TObject*, bool& AAccepte) { AAccepte = Accepter; }
    void Change(TObject*) { ++Changements; }
    int Debuts = 0, Fins = 0, Changements = 0;
    bool Accepter = true;
};

TEST_F(ControlesStandard, UnGlissementDuCurseurDonneUnDebutEtUneFin)
{
    auto* s = Nouveau<TCVScrollBar>(FFiche);
    Gestes g;
    s->OnBeginScroll = TNotifyEvent::De<&Gestes::Debut>(&g);
    s->OnEndScroll = TNotifyEvent::De<&Gestes::Fin>(&g);
    Integer p = 10;
    for (int i = 0; i < 5; ++i)
        s->TraiterDefilement(TScrollCode::scTrack, p);
    s->TraiterDefilement(TScrollCode::scPosition, p);
    s->TraiterDefilement(TScrollCode::scEndScroll, p);
    EXPECT_EQ(g.Debuts, 1);
    EXPECT_EQ(g.Fins, 1);
    s->TraiterDefilement(TScrollCode::scLineDown, p);
    s->TraiterDefilement(TScrollCode::scLineDown, p);
    EXPECT_EQ(g.Debuts, 2);
    EXPECT_TRUE(s->EnDefilement());
    // The 250 ms timer ends the gesture (a loaded machine ticks late).
    EXPECT_TRUE(QTest::qWaitFor([&g] { return g.Fins == 2; }, 5000));
    EXPECT_FALSE(s->EnDefilement());
}

TEST_F(ControlesStandard, UnChangementRefuseNeSeSignalePas)
{
    auto* s = Nouveau<TCVScrollBar>(FFiche);
    Gestes g;
    s->OnBeforeChange = TOnBeforeChange::De<&Gestes::Avant>(&g);
    s->OnChange = TNotifyEvent::De<&Gestes::Change>(&g);
    s->SetPosition(10);
    EXPECT_EQ(g.Changements, 1);
    g.Accepter = false;
    s->SetPosition(20);
    EXPECT_EQ(g.Changements, 1);
    g.Accepter = true;
    s->SetPositionSansEvenement(30);
    EXPECT_EQ(g.Changements, 1);
    EXPECT_EQ(s->Position(), 30);
}

} // namespace
