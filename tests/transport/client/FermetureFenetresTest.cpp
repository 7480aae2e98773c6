// Closing the application's windows, offscreen: dialogs and message boxes
// rejected (a modal one ends its loop with Rejected), other windows closed,
// the main window kept, popups dropped.

#include "ApplicationEssai.h"

#include "transport/client/FermetureFenetres.h"

#include "core/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

class TFormeEssai : public QWidget, public IFermetureSansQuestion
{
public:
    void SetFermetureSansQuestion(bool AValeur) override { SansQuestion = AValeur; }
    bool SansQuestion = false;
};

class FermetureFenetres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        essai_client::PreparerApplication();
        Principale.show();
        SetFichePrincipale(&Principale);
    }
    void TearDown() override { SetFichePrincipale(nullptr); }

    QWidget Principale;
};

TEST_F(FermetureFenetres, AvecLaSeuleFenetrePrincipaleRienNEstFerme)
{
    QWidget cachee;
    cachee.hide();
    EXPECT_TRUE(ListerFenetresApplication().isEmpty());
    EXPECT_FALSE(FermerFenetresApplication());
    EXPECT_TRUE(Principale.isVisible());
}

TEST_F(FermetureFenetres, DialoguesRejetesAutresFenetresFermees)
{
    QDialog dialogue;
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Titre"), QStringLiteral("Texte"), QMessageBox::Ok | QMessageBox::Cancel);
    TFormeEssai forme;
    forme.setWindowTitle(QStringLiteral("forme"));
    dialogue.show();
    boite.show();
    forme.show();
    const TypeTableauxInfosFenetres liste = ListerFenetresApplication();
    EXPECT_EQ(liste.size(), 3);
    bool formeListee = false;
    for (const TypeInfosFenetre& f : liste)
        formeListee = formeListee || (f.Fenetre == &forme && f.Titre == QStringLiteral("forme"));
    EXPECT_TRUE(formeListee);

    EXPECT_TRUE(FermerFenetresApplication());
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
    EXPECT_FALSE(boite.isVisible());
    EXPECT_FALSE(forme.isVisible());
    EXPECT_TRUE(forme.SansQuestion);
    EXPECT_TRUE(Principale.isVisible());
}

TEST_F(FermetureFenetres, UnDialogueModalFinitParRejet)
{
    QDialog modal;
    QTimer::singleShot(0, [&] { FermerFenetresApplication(); });
    EXPECT_EQ(modal.exec(), QDialog::Rejected);
}

TEST_F(FermetureFenetres, UneFenetreGardeeResteOuverte)
{
    QDialog gardee;
    gardee.show();
    // The given window stays; the main window then counts as any other.
    EXPECT_TRUE(FermerFenetresApplication(&gardee));
    EXPECT_TRUE(gardee.isVisible());
    EXPECT_FALSE(Principale.isVisible());
}

TEST_F(FermetureFenetres, LesMenusOuvertsSontFermes)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Action"));
    menu.popup(QPoint(10, 10));
    if (!QApplication::activePopupWidget())
        GTEST_SKIP() << "pas de menu surgissant sur cette plate-forme";
    EXPECT_TRUE(FermerFenetresApplication());
    EXPECT_FALSE(menu.isVisible());
}

class TGestionSaisieEssai : public TObjetInterfacable, public virtual IGestionSaisie
{
    CV_CLASSE(TGestionSaisieEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionSaisieEssai, IGestionSaisie)
    TGestionSaisieEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool SortirSiEnSaisie(bool AForcer) override
    {
        Forcee = AForcer;
        const bool etait = EnSaisie;
        EnSaisie = false;
        return etait;
    }
    bool EnSaisie = true;
    bool Forcee = false;
};

TEST_F(FermetureFenetres, LaSaisieEnCoursEstQuittee)
{
    EXPECT_FALSE(FermerFenetresEtSortirSaisie()); // no edit manager, nothing open
    auto* saisie = Nouveau<TGestionSaisieEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSaisie::IID, Ref<IInterface>(static_cast<IGestionSaisie*>(saisie)));
    EXPECT_TRUE(FermerFenetresEtSortirSaisie());
    EXPECT_TRUE(saisie->Forcee);
    EXPECT_FALSE(FermerFenetresEtSortirSaisie());
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSaisie::IID);
}

} // namespace
