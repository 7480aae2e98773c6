#include "CommunProduits/Affichage/CVMessagesNCheckBox.h"
#include "CommunProduits/Affichage/CVUtilitairesAffichage.h"
#include "CommunProduits/Affichage/GestionMessageSimpleSkin.h"

#include "compat/vclgraphics/CanvasFactice.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using B = TCVBDBouton;

class CadreOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FCadre = Nouveau<TFrameNCheckBox>();
    }
    void TearDown() override { Liberer(FCadre); }
    TFrameNCheckBox* FCadre = nullptr;
};

TEST_F(CadreOptions, SansTexteNiOptionIlALaHauteurMinimaleEtNeMontreRien)
{
    EXPECT_EQ(FCadre->Height(), 118);
    EXPECT_EQ(FCadre->Width(), 418);
    EXPECT_FALSE(FCadre->LabelTitreMessage()->Visible());
    EXPECT_FALSE(FCadre->LabelMessage()->Visible());
    EXPECT_FALSE(FCadre->PanelCheckBox()->Visible());
    EXPECT_FALSE(FCadre->CheckBoxBas()->Visible());
    EXPECT_FALSE(FCadre->BarreDefilement()->Visible());
    EXPECT_EQ(FCadre->NomIemeControleVisible(0), QString());
}

TEST_F(CadreOptions, LesOptionsSePlacentSelonLeurPositionEtSeTrouventParNom)
{
    TCheckBox* a = FCadre->CreerCheckBox(QStringLiteral("A"), QString(), -1, 0, false, {});
    TCheckBox* b = FCadre->CreerCheckBox(QStringLiteral("B"), QStringLiteral("nb"), 0, 1, true, {});
    TRadioButton* c = FCadre->CreerRadioButton(QStringLiteral("C"), QString(), 2, 0, false, {});
    TCheckBox* a2 = FCadre->CreerCheckBox(QStringLiteral("A"), QString(), -1, 0, false, {});
    EXPECT_TRUE(FCadre->PanelCheckBox()->Visible());
    EXPECT_EQ(FCadre->NbControlesVisibles(), 4);
    EXPECT_EQ(FCadre->NomIemeControleVisible(1), QStringLiteral("nb"));
    EXPECT_EQ(FCadre->NomIemeControleVisible(2), QStringLiteral("A"));
    EXPECT_EQ(FCadre->NomIemeControleVisible(3), QStringLiteral("C"));
    EXPECT_EQ(FCadre->NomIemeControleVisible(5), QString());
    EXPECT_EQ(FCadre->ControleParNom(QStringLiteral("a")), a);
    EXPECT_EQ(FCadre->ControleParNom(QStringLiteral("NB")), b);
    EXPECT_NE(a2, a);
    EXPECT_EQ(b->Top(), 0);
    EXPECT_EQ(a->Top(), b->Height() + 4);
    EXPECT_EQ(c->Top(), a->Top() + a->Height() + 4);
    EXPECT_EQ(b->Left(), 8);
    EXPECT_TRUE(b->Checked());
    c->SetVisible(false);
    EXPECT_EQ(FCadre->NbControlesVisibles(), 3);
}

TEST_F(CadreOptions, UnContenuTropHautMontreLaBarreEtRetrecitLesTextes)
{
    FCadre->SetHauteurMax(150);
    const Integer largeurSansBarre = FCadre->LabelMessage()->Width();
    QStringList lignes;
    for (int i = 0; i < 30; ++i)
        lignes.append(QStringLiteral("Ligne %1").arg(i));
    FCadre->SetTexteMessage(lignes.join(u'\n'));
    ASSERT_TRUE(FCadre->BarreDefilement()->Visible());
    EXPECT_EQ(FCadre->LabelMessage()->Width(), largeurSansBarre - FCadre->BarreDefilement()->Width() - 2);
    EXPECT_EQ(FCadre->Height(), 150);
    EXPECT_GT(FCadre->PanelMessages()->Height(), 150);
    FCadre->SetTexteMessage(QStringLiteral("Court"));
    EXPECT_FALSE(FCadre->BarreDefilement()->Visible());
    EXPECT_EQ(FCadre->LabelMessage()->Width(), largeurSansBarre);
}

TEST_F(CadreOptions, UnMessageHtmlSAfficheSansBalisesEnAttendantLeVisualiseur)
{
    FCadre->SetDisplayHTML(true);
    FCadre->SetTexteMessage(QStringLiteral("<b>Gras</b> et simple"));
    EXPECT_EQ(FCadre->LabelMessage()->Caption(), QStringLiteral("Gras et simple"));
}

class BoitesOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
    }
};

TEST_F(BoitesOptions, LInformationAToujoursFermer)
{
    TCVInformationNCheckBox* i = TCVInformationNCheckBox::Creer(nullptr, {B::CVBYes});
    EXPECT_TRUE(i->Boutons().Contient(B::CVBFermer));
    EXPECT_TRUE(i->Boutons().Contient(B::CVBYes));
    EXPECT_TRUE(i->Empilable());
    Liberer(i);
}

TEST_F(BoitesOptions, AjouterUneOptionAgranditLaBoiteSansPasserSousSonMinimum)
{
    TCVConfirmationNCheckBox* c = TCVConfirmationNCheckBox::Creer(nullptr, {B::CVBYes, B::CVBNo});
    TCVCustomNCheckBox* o = c->NCheckBox();
    o->SetTexteMessage(QStringLiteral("Sûr ?"));
    const Integer hauteur = c->ClientHeight();
    EXPECT_GE(c->ClientWidth(), 400);
    o->SetCheckBoxBasChecked(true);
    o->SetDisplayHTML(false);
    EXPECT_EQ(c->ClientHeight(), hauteur);
    for (int i = 0; i < 6; ++i)
        o->AjouterUneCheckBox(QStringLiteral("Option %1").arg(i), 0, QString(), -1, i == 2);
    EXPECT_GT(c->ClientHeight(), hauteur);
    EXPECT_TRUE(o->GetCheckBoxChecked(QStringLiteral("Option 2")));
    o->SetCheckBoxChecked(QStringLiteral("option 2"), false);
    EXPECT_FALSE(o->GetCheckBoxChecked(QStringLiteral("Option 2")));
    o->SetCheckBoxEnabled(QStringLiteral("Option 1"), false);
    EXPECT_FALSE(o->GetCheckBoxEnabled(QStringLiteral("Option 1")));
    EXPECT_THROW(o->GetCheckBoxChecked(QStringLiteral("Absente")), EListError);
    Liberer(c);
}

TEST_F(BoitesOptions, UnDelaiRedonneRepartDuDernierAppel)
{
    TCVConfirmationNCheckBoxAvecDelai* c = TCVConfirmationNCheckBoxAvecDelai::Creer(nullptr, {B::CVBYes, B::CVBNo});
    TCVCustomDelai* delai = c->Delai();
    ASSERT_TRUE(delai);
    delai->SetDelai(20000);
    delai->SetDelai(0);
    EXPECT_EQ(delai->GetDelai(), 0);
    // A long delay then a short one: the second count closes it, long before the first.
    delai->SetDelai(4000);
    delai->SetDelai(50);
    EXPECT_EQ(delai->GetDelai(), 50);
    QElapsedTimer chrono;
    chrono.start();
    c->Afficher(true);
    EXPECT_LT(chrono.elapsed(), 3000);
    EXPECT_EQ(TCVCustomBoiteDeDialogue::ModalResultBouton(c->BoutonClique()), mrNone);
    Liberer(c);
}

class ServiceMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
        FService = NouveauRef<IGestionMessageSimple, TGestionMessageSimpleSkin>(true);
    }
    void TearDown() override { TCVRetaillageObjet::SetFabriqueCanevas(nullptr); }

    // Answers the next box with the button, noting the buttons it shows.
    void Repondre(TCVBDBouton ABouton)
    {
        QTimer::singleShot(0, qApp, [this, ABouton] {
            TCVCustomBoiteDeDialogue* b = TGestionMessageSimpleSkin::DerniereBoite();
            ASSERT_TRUE(b);
            Boutons = b->Boutons();
            Largeur = b->ClientWidth();
            b->Bouton(ABouton)->Click();
        });
    }
    static TMsgDlgButtons Bits(std::initializer_list<int> ABits)
    {
        TMsgDlgButtons r;
        for (int b : ABits)
            r.Inclure(TMsgDlgBtn(b));
        return r;
    }

    Ref<IGestionMessageSimple> FService;
    TCVBDBoutons Boutons;
    Integer Largeur = 0;
};

TEST_F(ServiceMessages, SansAffichageLaReponseDependDuGenre)
{
    EXPECT_EQ(FService->AfficherMessage(false, QStringLiteral("m"), QString(), 3, {}, nullptr, false, true, 0, 0), 1);
    EXPECT_EQ(FService->AfficherMessage(false, QStringLiteral("m"), QString(), 4, {}, nullptr, false, true, 0, 0), 1);
    EXPECT_EQ(FService->AfficherMessage(false, QStringLiteral("m"), QString(), 1, {}, nullptr, false, true, 0, 0), 6);
    EXPECT_TRUE(FService->EstInteractif());
}

TEST_F(ServiceMessages, LesBitsDonnentLesBoutons)
{
    EXPECT_EQ(TGestionMessageSimpleSkin::BoutonsDialogue(Bits({2, 3})), (TCVBDBoutons{B::CVBCancel, B::CVBOK}));
    EXPECT_EQ(TGestionMessageSimpleSkin::BoutonsDialogue(Bits({3})), TCVBDBoutons{B::CVBFermer});
    EXPECT_EQ(TGestionMessageSimpleSkin::BoutonsDialogue(Bits({0, 1, 4, 5, 6, 7, 8})),
              (TCVBDBoutons{B::CVBYes, B::CVBNo, B::CVBRetry, B::CVBYesToAll, B::CVBNoToAll}));

    Repondre(B::CVBOK);
    EXPECT_EQ(FService->AfficherMessage(true, QStringLiteral("m"), QStringLiteral("t"), 1, Bits({2, 3}), nullptr, false,
                                        true, 0, 0),
              mrOk);
    EXPECT_EQ(Boutons, (TCVBDBoutons{B::CVBCancel, B::CVBOK}));
    EXPECT_EQ(QString(RS_CVBoiteDeDialogue::SValider), QStringLiteral("&Valider"));

    // An information shows only its own "&Fermer".
    Repondre(B::CVBFermer);
    EXPECT_EQ(FService->AfficherMessage(true, QStringLiteral("m"), QString(), 3, Bits({0, 1}), nullptr, false, true, 0, 0),
              mrOk);
    EXPECT_EQ(Boutons, TCVBDBoutons{B::CVBFermer});

    Repondre(B::CVBYes);
    EXPECT_EQ(FService->AfficherMessage(true, QStringLiteral("m"), QString(), 1, Bits({0, 1}), nullptr, false, true, 0, 0),
              mrYes);
}

TEST_F(ServiceMessages, LaLargeurSuitLaPlusLongueLigne)
{
    TCVRetaillageObjet::SetFabriqueCanevas([] {
        auto c = std::make_unique<TCanvasFactice>();
        c->LargeurCaractere = 10;
        return std::unique_ptr<TCanvas>(std::move(c));
    });
    const QString longue(50, u'x');
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAjustee(QStringLiteral("court\r\n") + longue + QStringLiteral("\rfin"),
                                                        QStringLiteral("t")),
              530);
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAjustee(QStringLiteral("court"), QStringLiteral("titre")), 300);

    Repondre(B::CVBFermer);
    FService->AfficherMessage(true, longue, QStringLiteral("t"), 3, {}, nullptr, true, true, 0, 0);
    EXPECT_GE(Largeur, 530);
}

TEST_F(ServiceMessages, UnControleMontreRevientChezSonParent)
{
    TForm* fiche = Nouveau<TForm>();
    auto* controle = Nouveau<TPanel>(fiche);
    controle->SetParent(fiche);
    controle->SetBounds(0, 0, 120, 60);
    controle->SetAlign(TAlign::alTop);
    TControl* parentPendant = nullptr;
    QTimer::singleShot(0, qApp, [&] {
        parentPendant = controle->Parent();
        TGestionMessageSimpleSkin::DerniereBoite()->Bouton(B::CVBNo)->Click();
    });
    EXPECT_EQ(FService->AfficherMessage(true, QString(), QStringLiteral("t"), 1, Bits({0, 1}), controle, false, true, 0, 0),
              mrNo);
    EXPECT_NE(parentPendant, fiche);
    EXPECT_EQ(controle->Parent(), fiche);
    EXPECT_EQ(controle->Align(), TAlign::alTop);
    EXPECT_FALSE(TGestionMessageSimpleSkin::DerniereBoite());
    Liberer(fiche);
}

TEST_F(ServiceMessages, UnMessageAvecDelaiSeFermeSeul)
{
    EXPECT_EQ(FService->AfficherMessageAvecDelai(QStringLiteral("m"), QStringLiteral("t"), 30, 3, {}, true, 0, 0), mrNone);
}

} // namespace
