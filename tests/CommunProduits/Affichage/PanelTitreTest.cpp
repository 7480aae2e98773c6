#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVPanelTitre.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <gtest/gtest.h>

namespace {

class PanelTitre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(0, 0, 600, 200);
        FPanel = Nouveau<TCVPanelTitre>(FFiche);
        FPanel->SetParent(FFiche);
    }
    void TearDown() override { Liberer(FFiche); }

    TPanel* Controle(Integer ALargeur)
    {
        auto* c = Nouveau<TPanel>(FFiche);
        c->SetBounds(0, 0, ALargeur, 16);
        return c;
    }

    TForm* FFiche = nullptr;
    TCVPanelTitre* FPanel = nullptr;
};

TEST_F(PanelTitre, HauteurEtCouleursSelonLeNiveau)
{
    struct Cas
    {
        TypeTitre Niveau;
        Integer Hauteur;
        TColor Fond;
    };
    const Cas cas[] = {
        {TypeTitre::TT_Principal, HauteurStandardBouton() + 6, 0xD0D6DE},
        {TypeTitre::TT_Secondaire, HauteurStandardBouton(), CouleurFondSkin()},
        {TypeTitre::TT_PiedDePage, HauteurStandardBouton(), 0xD8DDE3},
        {TypeTitre::TT_CommandesApplication, HauteurStandardBouton(), CouleurFondSkin()},
    };
    for (const Cas& c : cas) {
        FPanel->SetNiveauTitre(c.Niveau);
        FPanel->SetBounds(0, 0, 300, 80);
        EXPECT_EQ(FPanel->Height(), c.Hauteur);
        EXPECT_EQ(FPanel->Color(), c.Fond);
        const QImage image = FPanel->grab().toImage();
        EXPECT_EQ(image.pixelColor(150, 1), CouleurVersQColor(c.Fond));
    }
}

TEST_F(PanelTitre, UnBandeauPlusEtroitQueSesBoutonsCacheLeTitreEtLesGroupes)
{
    FPanel->SetCaption(QStringLiteral("Titre"));
    TPanel* gauche = Controle(40);
    TPanel* droite = Controle(40);
    FPanel->AjouterControle(gauche, cGroupeGauche, 0);
    FPanel->AjouterControle(droite, cGroupeDroite, 0);
    FPanel->SetBouton(cBoutonAide, true);
    FPanel->SetBouton(cBoutonConfiguration, true);
    FPanel->SetBounds(0, 0, 40, 30);
    FPanel->Realigner();
    EXPECT_EQ(gauche->Width(), 0);
    EXPECT_EQ(droite->Width(), 0);
    EXPECT_EQ(FPanel->Libelle()->Width(), 0);

    FPanel->SetNiveauTitre(TypeTitre::TT_CommandesApplication);
    gauche->SetWidth(40);
    droite->SetWidth(40);
    FPanel->Realigner();
    EXPECT_EQ(gauche->Width(), 40);
    EXPECT_EQ(droite->Width(), 40);
}

TEST_F(PanelTitre, TroisCentsPixelsDansCentCinquanteDonnentLaMoitie)
{
    FPanel->SetCaption(QStringLiteral("Titre"));
    TPanel* gauche = Controle(101);
    TPanel* droite = Controle(199);
    FPanel->AjouterControle(gauche, cGroupeGauche, 0);
    FPanel->AjouterControle(droite, cGroupeDroite, 0);
    // No button: the room is the whole width.
    FPanel->SetBounds(0, 0, 150, 30);
    FPanel->Realigner();
    EXPECT_EQ(gauche->Width(), 50);
    EXPECT_EQ(droite->Width(), 99);
    EXPECT_EQ(FPanel->Libelle()->Width(), 0);
    EXPECT_EQ(gauche->Left(), 0);
    EXPECT_EQ(droite->Left() + droite->Width(), 150);

    // A wide band gives back the widths asked for and shows the caption.
    FPanel->SetBounds(0, 0, 500, 30);
    FPanel->Realigner();
    EXPECT_EQ(gauche->Width(), 101);
    EXPECT_EQ(droite->Width(), 199);
    EXPECT_GT(FPanel->Libelle()->Width(), 0);
    EXPECT_EQ(FPanel->Libelle()->Left(), 5);
    EXPECT_EQ(gauche->Left(), FPanel->Libelle()->Left() + FPanel->Libelle()->Width());
}

TEST_F(PanelTitre, LesBoutonsFixesSePlacentDeDroiteAGaucheDansLOrdreDesNumeros)
{
    FPanel->SetBounds(0, 0, 300, 30);
    FPanel->SetBouton(cBoutonAide, true);
    FPanel->SetBouton(cBoutonConfiguration, true);
    TCVBoutonTitre* nomme = FPanel->AjouterBouton(-1, QStringLiteral("X"));
    FPanel->Realigner();
    TCVBoutonTitre* config = FPanel->BoutonFixe(cBoutonConfiguration);
    TCVBoutonTitre* aide = FPanel->BoutonFixe(cBoutonAide);
    EXPECT_EQ(config->Left(), 300 - 5 - 20);
    EXPECT_EQ(aide->Left(), config->Left() - 5 - 20);
    EXPECT_EQ(nomme->Left(), aide->Left() - 5 - 20);
    EXPECT_EQ(config->Top(), (FPanel->HauteurTitre() - 20) / 2);
    EXPECT_TRUE(FPanel->ExisteBouton(QStringLiteral("X")));
    FPanel->SupprimerBouton(QStringLiteral("X"));
    EXPECT_FALSE(FPanel->ExisteBouton(QStringLiteral("X")));
    FPanel->SetBouton(cBoutonAide, false);
    EXPECT_FALSE(FPanel->BoutonAide());
    EXPECT_FALSE(FPanel->BoutonEnfonce(cBoutonAide));
}

TEST_F(PanelTitre, UnControleRedimensionneDuDehorsGardeSaNouvelleLargeur)
{
    TPanel* gauche = Controle(60);
    FPanel->AjouterControle(gauche, cGroupeGauche, 0);
    FPanel->AjouterControle(gauche, cGroupeDroite, 0);
    FPanel->SetBounds(0, 0, 500, 30);
    FPanel->Realigner();
    EXPECT_FALSE(FPanel->ABesoinRealignement());
    gauche->SetWidth(90);
    EXPECT_TRUE(FPanel->ABesoinRealignement());
    FPanel->Realigner();
    EXPECT_EQ(gauche->Width(), 90);
    // Added twice, placed once: the right group is empty.
    EXPECT_EQ(gauche->Left(), 0);
}

TEST_F(PanelTitre, LeMemeTitreDeuxFoisNeRealignePas)
{
    FPanel->SetBounds(0, 0, 500, 30);
    FPanel->SetCaption(QStringLiteral("Titre"));
    FPanel->Realigner();
    EXPECT_FALSE(FPanel->ABesoinRealignement());
    FPanel->SetCaption(QStringLiteral("Titre"));
    EXPECT_FALSE(FPanel->ABesoinRealignement());
    FPanel->SetCaption(QStringLiteral("Autre"));
    EXPECT_TRUE(FPanel->ABesoinRealignement());
}

TEST_F(PanelTitre, LaBasculeDesCoursSeLeveEtSAbaisse)
{
    FPanel->SetBouton(cBoutonBasculeCours, true);
    EXPECT_FALSE(FPanel->BoutonEnfonce(cBoutonBasculeCours));
    FPanel->SetAfficherCoursSelection(false);
    EXPECT_TRUE(FPanel->BoutonEnfonce(cBoutonBasculeCours));
    FPanel->BoutonFixe(cBoutonBasculeCours)->Click();
    EXPECT_TRUE(FPanel->AfficherCoursSelection());
    EXPECT_FALSE(FPanel->BoutonEnfonce(cBoutonBasculeCours));
}

TEST_F(PanelTitre, LeNiveauSecondaireSeSouligne)
{
    FPanel->SetNiveauTitre(TypeTitre::TT_Secondaire);
    FPanel->SetBounds(0, 0, 300, 30);
    const QImage image = FPanel->grab().toImage();
    const Integer h = FPanel->Height();
    EXPECT_EQ(image.pixelColor(100, h - 2), QColor(0xCB, 0xC2, 0xBB));
    EXPECT_EQ(image.pixelColor(100, h - 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, h - 2), CouleurVersQColor(CouleurFondSkin()));
}

} // namespace
