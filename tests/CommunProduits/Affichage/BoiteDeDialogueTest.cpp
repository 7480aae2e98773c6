#include "CommunProduits/Affichage/CVBoiteDeDialogue.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vclgraphics/Ecran.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using B = TCVBDBouton;

class BoiteDeDialogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
    }
    void TearDown() override { Ecran()->SetPixelsPerInch(96); }

    static TCVBoiteDeDialogueGenerale* Creer(TCVBDBoutons ABoutons, TControl* AContenu = nullptr)
    {
        return NouvelleBoiteDeDialogue(nullptr, ABoutons, QStringLiteral("Essai"), AContenu);
    }
    // Shows the dialog modally and runs AAction once it is on screen.
    static Integer Montrer(TCVCustomBoiteDeDialogue* ADialogue, std::function<void()> AAction)
    {
        QTimer::singleShot(0, qApp, [AAction] { AAction(); });
        return ADialogue->ShowModal();
    }
};

TEST_F(BoiteDeDialogue, LesBoutonsSuiventLOrdreDuCatalogueQuelQueSoitLOrdreDemande)
{
    auto* d = Creer({B::CVBCancel, B::CVBNo, B::CVBAucun, B::CVBYes});
    EXPECT_EQ(d->Bouton(B::CVBAucun), nullptr);
    TCVButton* oui = d->Bouton(B::CVBYes);
    TCVButton* non = d->Bouton(B::CVBNo);
    TCVButton* annuler = d->Bouton(B::CVBCancel);
    ASSERT_TRUE(oui && non && annuler);
    EXPECT_EQ(oui->Caption(), QStringLiteral("&Oui"));
    EXPECT_EQ(non->Caption(), QStringLiteral("&Non"));
    EXPECT_EQ(annuler->Caption(), QStringLiteral("&Annuler"));
    // Right-aligned, 6 pixels apart and from the right edge.
    EXPECT_EQ(annuler->Left() + annuler->Width(), d->PanelBoutons()->Width() - 6);
    EXPECT_EQ(non->Left() + non->Width(), annuler->Left() - 6);
    EXPECT_EQ(oui->Left() + oui->Width(), non->Left() - 6);
    EXPECT_LT(oui->TabOrder(), non->TabOrder());
    EXPECT_LT(non->TabOrder(), annuler->TabOrder());
    EXPECT_FALSE(d->Boutons().Contient(B::CVBAucun));
    Liberer(d);
}

TEST_F(BoiteDeDialogue, EchapRepondSelonLesBoutonsPresents)
{
    struct Cas
    {
        TCVBDBoutons Boutons;
        TCVBDBouton Clique;
        TModalResult Resultat;
    };
    const Cas cas[] = {
        {{B::CVBYes, B::CVBNo}, B::CVBNo, mrNo},
        {{B::CVBYes, B::CVBNoToAll, B::CVBCancel}, B::CVBCancel, mrCancel},
        {{B::CVBYes, B::CVBNoToAll}, B::CVBNoToAll, mrNoToAll},
        {{}, B::CVBFermer, mrOk},
        {{B::CVBOK}, B::CVBFermer, mrOk},
    };
    for (const Cas& c : cas) {
        auto* d = Creer(c.Boutons);
        const Integer r = Montrer(d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
        EXPECT_EQ(r, c.Resultat);
        EXPECT_EQ(d->BoutonClique(), c.Clique);
        Liberer(d);
    }
}

TEST_F(BoiteDeDialogue, ChaqueBoutonRendSonResultatModal)
{
    struct Cas
    {
        TCVBDBouton Bouton;
        TModalResult Resultat;
    };
    const Cas cas[] = {{B::CVBYes, mrYes},          {B::CVBYesToAll, mrYesToAll}, {B::CVBNo, mrNo},
                       {B::CVBNoToAll, mrNoToAll},  {B::CVBCancel, mrCancel},     {B::CVBOK, mrOk},
                       {B::CVBRetry, mrRetry},      {B::CVBFermer, mrOk},         {B::CVBCreer, mrNone},
                       {B::CVBInterrompre, mrNone}, {B::CVBExporter, mrOk},       {B::CVBSuppression, mrYes}};
    for (const Cas& c : cas) {
        auto* d = Creer({c.Bouton});
        const TCVBDBouton bouton = c.Bouton;
        const Integer r = Montrer(d, [d, bouton] { d->Bouton(bouton)->Click(); });
        EXPECT_EQ(r, c.Resultat) << int(c.Bouton);
        EXPECT_EQ(d->BoutonClique(), c.Bouton);
        EXPECT_FALSE(d->Visible());
        Liberer(d);
    }
}

class Compteur : public TObject
{
    CV_CLASSE(Compteur, TObject)
    Compteur() = default;
    void Clic(TObject*) { ++N; }
    int N = 0;
};

TEST_F(BoiteDeDialogue, LeBoutonInfoLanceSonGestionnaireEtLaisseLaBoiteOuverte)
{
    auto* d = Creer({B::CVBInfo, B::CVBOK});
    Compteur compteur;
    d->SetOnClickBouton(B::CVBInfo, TNotifyEvent::De<&Compteur::Clic>(&compteur));
    bool ouverteApresInfo = false;
    const Integer r = Montrer(d, [d, &ouverteApresInfo] {
        d->Bouton(B::CVBInfo)->Click();
        QTimer::singleShot(0, qApp, [d, &ouverteApresInfo] {
            ouverteApresInfo = d->Visible();
            d->Bouton(B::CVBOK)->Click();
        });
    });
    EXPECT_EQ(compteur.N, 1);
    EXPECT_TRUE(ouverteApresInfo);
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(d->BoutonClique(), B::CVBOK);
    Liberer(d);
}

TEST_F(BoiteDeDialogue, FermerParLaFenetreLaisseLeBoutonEnregistre)
{
    auto* d = Creer({B::CVBYes, B::CVBNo});
    EXPECT_EQ(Montrer(d, [d] { d->FermerParSysteme(); }), mrNone);
    Liberer(d);
}

TEST_F(BoiteDeDialogue, UnBoutonDesactiveLeReste)
{
    auto* d = Creer({B::CVBOK, B::CVBCancel});
    d->SetBoutonActif(B::CVBOK, false);
    EXPECT_FALSE(d->Bouton(B::CVBOK)->Enabled());
    d->SetBoutons({B::CVBOK});
    EXPECT_FALSE(d->Bouton(B::CVBOK)->Enabled());
    EXPECT_EQ(d->Bouton(B::CVBCancel), nullptr);
    Liberer(d);
}

TEST_F(BoiteDeDialogue, SansBoutonPasDeBarreNiLargeurMinimale)
{
    auto* d = Creer({});
    EXPECT_FALSE(d->PanelBoutons()->Visible());
    EXPECT_EQ(d->LargeurMinimale(), 0);
    EXPECT_EQ(d->ClientWidth(), 300 + 2 * d->BorderWidth());
    EXPECT_EQ(d->ClientHeight(), 100);
    Liberer(d);
}

TEST_F(BoiteDeDialogue, TailleMinimaleA96Et144PointsParPouce)
{
    for (const Integer ppp : {96, 144}) {
        Ecran()->SetPixelsPerInch(ppp);
        auto* contenu = Nouveau<TPanel>();
        contenu->SetBounds(0, 0, 200, 50);
        auto* d = Creer({B::CVBOK, B::CVBCancel}, contenu);
        EXPECT_EQ(contenu->Owner(), d);
        d->AjusterTaille(true);
        const Integer barre = d->PanelBoutons()->Height() + 4;
        EXPECT_EQ(d->PanelBoutons()->Height(), HauteurStandardBouton() + 12);
        const Integer bords = 2 * d->BorderWidth();
        EXPECT_EQ(d->ClientWidth(), MulDiv(400, ppp, 96) + 3 + 3 + bords) << ppp;
        EXPECT_EQ(d->ClientHeight(), MulDiv(100, ppp, 96) + barre + 11 + 3 + bords) << ppp;
        // The content fills its panel.
        EXPECT_EQ(contenu->Width(), MulDiv(400, ppp, 96));
        // Two buttons of at least 69 scaled pixels each, with the platform's margin.
        const Integer boutons = d->Bouton(B::CVBOK)->Width() + d->Bouton(B::CVBCancel)->Width();
        EXPECT_GE(boutons, 2 * MulDiv(69, ppp, 96));
        // Without skin data the platform's buttons are wider.
        const Integer platforme = d->GetCVSkinData() ? 0 : 2 * 15;
        EXPECT_EQ(d->LargeurMinimale(), 1 + boutons + platforme + d->Margins()->Left + d->Margins()->Right);
        Liberer(d);
    }
}

TEST_F(BoiteDeDialogue, LaBoiteParenteSeTrouveParLaChaineDesParents)
{
    auto* cadre = Nouveau<TPanel>();
    auto* saisie = Nouveau<TEdit>(cadre);
    saisie->SetParent(cadre);
    auto* d = Creer({B::CVBOK}, cadre);
    EXPECT_EQ(TCVCustomBoiteDeDialogue::BoiteDeDialogueParente(saisie), d);
    EXPECT_EQ(TCVCustomBoiteDeDialogue::BoiteDeDialogueParente(d), nullptr);
    Liberer(d);
}

TEST_F(BoiteDeDialogue, UneBordureSimpleEstEncadreeDeGrisFonce)
{
    auto* d = Creer({B::CVBOK});
    d->SetBordureSimple(true);
    EXPECT_TRUE(d->BordureSimple());
    const QImage image = d->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0x77, 0x71, 0x6B));
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0), QColor(0x77, 0x71, 0x6B));
    d->SetBordureSimple(false);
    EXPECT_EQ(d->BorderStyle(), TFormBorderStyle::bsDialog);
    Liberer(d);
}

} // namespace
