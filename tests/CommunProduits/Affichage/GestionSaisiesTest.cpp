#include "CommunProduits/Affichage/GestionSaisies.h"

#include "compat/vcl/StdCtrls.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TSaisieEssai : public TEdit, public IControleDynamiqueSaisie
{
    CV_CLASSE(TSaisieEssai, TEdit)
    explicit TSaisieEssai(TComponent* AOwner = nullptr) : TEdit(AOwner) {}

    bool EstEnSaisie() override { return Visible(); }
    HWND HandleSaisie() override { return Handle(); }
    bool EstVide() override { return Text().isEmpty(); }
};

class Clics : public TObject
{
    CV_CLASSE(Clics, TObject)
    Clics() = default;
    void Clic(TObject*) { ++Nombre; }
    int Nombre = 0;
};

class GestionSaisies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(40, 40, 300, 200);
        FSaisie = Nouveau<TSaisieEssai>(FFiche);
        FSaisie->SetParent(FFiche);
        FSaisie->SetBounds(10, 10, 100, 20);
        FBouton = Nouveau<TButton>(FFiche);
        FBouton->SetParent(FFiche);
        FBouton->SetBounds(10, 60, 80, 25);
        FBouton->OnClick = TNotifyEvent::De<&Clics::Clic>(&FClics);
        FCombo = Nouveau<TComboBox>(FFiche);
        FCombo->SetParent(FFiche);
        FCombo->SetBounds(120, 60, 120, 22);
        FCombo->SetItems({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
        FFiche->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FFiche));
        TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
        TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(FSaisie);
    }
    void TearDown() override
    {
        TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
        Liberer(FFiche);
    }

    Clics FClics;
    TForm* FFiche = nullptr;
    TSaisieEssai* FSaisie = nullptr;
    TButton* FBouton = nullptr;
    TComboBox* FCombo = nullptr;
};

TEST_F(GestionSaisies, UnClicAilleursValideEtNEstPasLivre)
{
    QTest::mouseClick(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esValidationParClickAilleurs);
    EXPECT_EQ(FClics.Nombre, 0) << "the click that ends the edit reaches nobody";
    EXPECT_FALSE(TSingletonGestionSaisies::SaisieTermineeAvecClavier());
}

TEST_F(GestionSaisies, UnClicDansLaSaisieNeLaTerminePas)
{
    QTest::mouseClick(FSaisie, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esInit);
}

TEST_F(GestionSaisies, UnClicDansLaListeDUnComboNeTerminePas)
{
    FCombo->showPopup();
    QAbstractItemView* vue = FCombo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vue->window()));
    ASSERT_EQ(vue->window()->windowType(), Qt::Popup);
    const QRect r = vue->visualRect(vue->model()->index(1, 0));
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esInit);
    FCombo->hidePopup();
}

TEST_F(GestionSaisies, SousUneFenetreModaleLeClicNeTerminePas)
{
    // What a modal dialog does to the forms beneath it.
    TForm* dialogue = Nouveau<TForm>();
    dialogue->SetBounds(400, 40, 200, 120);
    TButton* ok = Nouveau<TButton>(dialogue);
    ok->SetParent(dialogue);
    ok->SetBounds(10, 10, 80, 25);
    dialogue->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogue));
    FFiche->SetEnabled(false);
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esInit);
    FFiche->SetEnabled(true);
    Liberer(dialogue);
}

TEST_F(GestionSaisies, ValidationAuClavierJusquALaSaisieSuivante)
{
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClavier);
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    EXPECT_TRUE(TSingletonGestionSaisies::SaisieTermineeAvecClavier());
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(FSaisie);
    EXPECT_TRUE(TSingletonGestionSaisies::SaisieTermineeAvecClavier()) << "registering leaves the flag";
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
    EXPECT_FALSE(TSingletonGestionSaisies::SaisieTermineeAvecClavier());
}

TEST_F(GestionSaisies, SortirSiEnSaisie)
{
    EXPECT_TRUE(TSingletonGestionSaisies::SortirSiEnSaisie(true));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esAnnulation);
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
    EXPECT_TRUE(TSingletonGestionSaisies::SortirSiEnSaisie(false));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esValidationParSortirSiEnSaisie);

    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esValidationParClavier);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    EXPECT_FALSE(TSingletonGestionSaisies::SortirSiEnSaisie(true));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esValidationParClavier) << "state unchanged";
}

TEST_F(GestionSaisies, SansSaisieLesClicsPassent)
{
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    QTest::mouseClick(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(FClics.Nombre, 1);
}

TEST_F(GestionSaisies, UneSaisieLibereeNEstPlusAtteinte)
{
    Liberer(FSaisie);
    EXPECT_EQ(TSingletonGestionSaisies::ControleDynamiqueSaisie(), nullptr);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    QTest::mouseClick(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(FClics.Nombre, 1);
}

} // namespace
