#include "CommunProduits/Affichage/CVCurseurs.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVStdCtrls.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/Forms.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphiques.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Evenements : public TObject
{
    CV_CLASSE(Evenements, TObject)
    Evenements() = default;
    void Activation(TObject* ASender)
    {
        ++Activations;
        // The children are already enabled when the event runs.
        EnfantActifAuMoment = Temoin && Temoin->Enabled();
    }
    void Clic(TObject*) { ++Clics; }
    int Activations = 0;
    int Clics = 0;
    TControl* Temoin = nullptr;
    bool EnfantActifAuMoment = false;
};

class Controles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(30, 30, 400, 300);
    }
    void TearDown() override { Liberer(FFiche); }

    template <class T>
    T* Creer(TControl* AParent)
    {
        T* c = Nouveau<T>(FFiche);
        c->SetParent(AParent);
        return c;
    }

    TForm* FFiche = nullptr;
    Evenements FEvenements;
};

TEST_F(Controles, LaDesactivationDuGroupeDescendDansLesPanneauxOrdinaires)
{
    auto* groupe = Creer<TCVGroupBox>(FFiche);
    auto* panneau = Creer<TPanel>(groupe);
    auto* edit = Creer<TEdit>(panneau);
    auto* direct = Creer<TEdit>(groupe);
    FEvenements.Temoin = edit;
    groupe->SetSurActivationB(TNotifyEvent::De<&Evenements::Activation>(&FEvenements));

    groupe->SetEnabled(false);
    EXPECT_FALSE(panneau->Enabled());
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(direct->Enabled());
    EXPECT_EQ(FEvenements.Activations, 0) << "disabling never fires it";

    groupe->SetEnabled(true);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_TRUE(direct->Enabled());
    EXPECT_EQ(FEvenements.Activations, 1);
    EXPECT_TRUE(FEvenements.EnfantActifAuMoment);
}

TEST_F(Controles, UnGroupeImbriqueSansGestionGardeSesEnfants)
{
    auto* groupe = Creer<TCVGroupBox>(FFiche);
    auto* interieur = Creer<TCVGroupBox>(groupe);
    interieur->SetGestionActivation(false);
    auto* edit = Creer<TEdit>(interieur);
    groupe->SetEnabled(false);
    EXPECT_FALSE(interieur->Enabled());
    EXPECT_TRUE(edit->Enabled()) << "the cascade stops at a container that handles its own";

    // Ignored controls are left as they are, and not entered.
    auto* panneau = Creer<TPanel>(FFiche);
    auto* dedans = Creer<TEdit>(panneau);
    TCVTransmetteurActivation::TransmettreActivation(FFiche, false, {panneau});
    EXPECT_TRUE(panneau->Enabled());
    EXPECT_TRUE(dedans->Enabled());
    EXPECT_FALSE(groupe->Enabled());
}

TEST_F(Controles, RadiosGroupesParNumero)
{
    auto* a = Creer<TCVRadioButton>(FFiche);
    auto* b = Creer<TCVRadioButton>(FFiche);
    auto* c = Creer<TCVRadioButton>(FFiche);
    c->SetGroupeIndex(1);
    a->OnClick = TNotifyEvent::De<&Evenements::Clic>(&FEvenements);
    a->SetChecked(true);
    EXPECT_EQ(FEvenements.Clics, 1);
    c->SetChecked(true);
    EXPECT_TRUE(a->Checked()) << "another group does not uncheck it";
    EXPECT_TRUE(c->Checked());
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(a->TabStop() == false && b->TabStop());
    a->SetCheckedSansEvenement(true);
    EXPECT_EQ(FEvenements.Clics, 1) << "no click";
    EXPECT_FALSE(b->Checked());
}

TEST_F(Controles, RendreUnRadioArretDeTabulationLeCoche)
{
    auto* a = Creer<TCVRadioButton>(FFiche);
    auto* b = Creer<TCVRadioButton>(FFiche);
    b->SetChecked(true);
    a->SetTabStop(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked()) << "leaving the tab order unchecks nothing else";
    a->OnClick = TNotifyEvent::De<&Evenements::Clic>(&FEvenements);
    a->SetTabStop(true);
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_FALSE(b->TabStop());
    EXPECT_EQ(FEvenements.Clics, 1);
    a->SetTabStop(true);
    EXPECT_EQ(FEvenements.Clics, 1) << "the same value changes nothing";
    a->SetTabStop(false);
    EXPECT_FALSE(a->Checked());
}

TEST_F(Controles, UnClicSurUnRadioLeCocheEtClicUneFois)
{
    auto* a = Creer<TCVRadioButton>(FFiche);
    auto* b = Creer<TCVRadioButton>(FFiche);
    a->SetCaption(QStringLiteral("Premier"));
    b->SetCaption(QStringLiteral("Second"));
    b->SetTop(40);
    b->SetChecked(true);
    a->OnClick = TNotifyEvent::De<&Evenements::Clic>(&FEvenements);
    FFiche->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(4, a->Height() / 2));
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(FEvenements.Clics, 1);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(4, a->Height() / 2));
    EXPECT_TRUE(a->Checked()) << "a second click does not uncheck a radio button";
    EXPECT_EQ(FEvenements.Clics, 2);
}

TEST_F(Controles, CaseACocherALaTailleDeSonLibelle)
{
    Ecran()->SetPixelsPerInch(96);
    auto* caseACocher = Creer<TCVCheckBox>(FFiche);
    caseACocher->SetCaption(QStringLiteral("Afficher les cours annulés"));
    TBitmap mesure(1, 1);
    mesure.Canvas()->Font()->Assign(caseACocher->Font());
    const Integer boite = mesure.Canvas()->TextHeight(QStringLiteral("0"));
    EXPECT_EQ(caseACocher->TailleBoite(), boite);
    EXPECT_EQ(caseACocher->Width(), boite + 10 + mesure.Canvas()->TextWidth(caseACocher->Caption()));
    EXPECT_EQ(caseACocher->Height(), boite + 6);

    caseACocher->OnClick = TNotifyEvent::De<&Evenements::Clic>(&FEvenements);
    caseACocher->SetCheckedSansEvenement(true);
    caseACocher->SetStateSansEvenement(TCheckBoxState::cbUnchecked);
    EXPECT_EQ(FEvenements.Clics, 0);
    caseACocher->SetChecked(true);
    EXPECT_EQ(FEvenements.Clics, 1) << "OnClick is back";
}

TEST_F(Controles, LibelleHintAutomatique)
{
    auto* libelle = Creer<TCVLabel>(FFiche);
    libelle->SetAutoSize(false);
    libelle->SetBounds(0, 0, 300, 20);
    libelle->SetCaption(QStringLiteral("Salle de cours"));
    EXPECT_EQ(libelle->Hint(), QStringLiteral("Salle de cours"));
    FFiche->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));
    libelle->Repaint();
    EXPECT_FALSE(libelle->ShowHint()) << "the caption fits";
    libelle->SetWidth(20);
    libelle->Repaint();
    EXPECT_TRUE(libelle->ShowHint()) << "a cut caption shows as the hint";
    libelle->SetHint(QStringLiteral("Autre"));
    libelle->SetCaption(QStringLiteral("Salle"));
    EXPECT_EQ(libelle->Hint(), QStringLiteral("Autre")) << "an explicit hint stops the automatic one";
}

TEST_F(Controles, LibelleHyperTexteSoulignéAuSurvolSeulement)
{
    auto* libelle = Creer<TCVLabel>(FFiche);
    libelle->SetCaption(QStringLiteral("Ouvrir"));
    libelle->SetLblStyle(TypeLblStyle::lHyperText);
    EXPECT_EQ(libelle->Font()->Color(), 0xD25214);
    EXPECT_EQ(libelle->Cursor(), CurseurClic);
    EXPECT_FALSE(libelle->Font()->Style().Contient(TFontStyle::fsUnderline));
    FFiche->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(libelle, &entree);
    EXPECT_TRUE(libelle->Font()->Style().Contient(TFontStyle::fsUnderline));
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(libelle, &sortie);
    EXPECT_FALSE(libelle->Font()->Style().Contient(TFontStyle::fsUnderline));
    libelle->SetLblStyle(TypeLblStyle::lDefault);
    EXPECT_EQ(libelle->Cursor(), crDefault);
    EXPECT_EQ(libelle->Font()->Color(), clWindowText);
}

TEST(Curseurs, NumerosEtNoms)
{
    EXPECT_EQ(NomRessourceCurseur(CurseurClic), QStringLiteral("CurseurClic"));
    EXPECT_EQ(NomRessourceCurseur(33), QStringLiteral("CurseurCtrl+Clic"));
    EXPECT_EQ(NomRessourceCurseur(40), QStringLiteral("CurseurSeuil"));
    EXPECT_TRUE(NomRessourceCurseur(0).isEmpty());
    EXPECT_TRUE(NomRessourceCurseur(41).isEmpty());
}

} // namespace
