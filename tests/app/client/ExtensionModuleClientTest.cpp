#include "app/client/ExtensionModuleClient.h"

#include "tests/app/client/ApplicationClientEssai.h"

#include "core/object/DictionnaireExtensions.h"

#include <QDialog>
#include <QWidget>

using namespace essai_client;

namespace {

class TFenetresEssai : public TObjetInterfacable, public virtual IFenetresModuleClient
{
    CV_CLASSE(TFenetresEssai, TObjetInterfacable)
    CV_INTERFACES(TFenetresEssai, IFenetresModuleClient)

    TFenetresEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    QWidget* FenetreModeLanceur() override { return Lanceur; }
    QDialog* DialogueIdentification() override { return Identification; }
    void SetCaptionBtnAnnuler(const QString& ACaption) override { Caption = ACaption; }

    QWidget* Lanceur = nullptr;
    QDialog* Identification = nullptr;
    QString Caption;
};

class ExtensionModuleClient : public AvecApplication
{
protected:
    void SetUp() override
    {
        AvecApplication::SetUp();
        Fenetres = Nouveau<TFenetresEssai>();
        TSingletonDictionnaireExtensions::AjouterExtension(IFenetresModuleClient::IID,
                                                           Ref<IInterface>(static_cast<IInterface*>(static_cast<IFenetresModuleClient*>(Fenetres))));
        Extension = NouveauRef<IExtensionModuleClientDonneesOB, TExtensionModuleClientDonneesClientOB>();
    }
    void TearDown() override
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IFenetresModuleClient::IID);
        AvecApplication::TearDown();
    }

    TFenetresEssai* Fenetres = nullptr;
    Ref<IExtensionModuleClientDonneesOB> Extension;
};

} // namespace

TEST_F(ExtensionModuleClient, NamesAndFixedAnswers)
{
    EXPECT_EQ(Extension->NomApplicationClient(true), QStringLiteral("Client ORBALIS"));
    EXPECT_EQ(Extension->NomApplicationClient(false), QStringLiteral("client"));
    EXPECT_TRUE(Extension->DeconnexionDefinitiveSurArretServeur());
    EXPECT_FALSE(Extension->EstModeServeur()) << "no connection parameters";
    Extension->ArreterControleActivite();
    Extension->ActualiserDomaineTravail();
    Extension->AnnulerIdentification(true);
    EXPECT_TRUE(Fenetres->Caption.isEmpty()) << "no identification dialog";
}

TEST_F(ExtensionModuleClient, PreparerDeconnexion)
{
    QWidget principale;
    QWidget lanceur;
    QWidget dessus;
    lanceur.show();
    dessus.show();
    Fenetres->Lanceur = &lanceur;

    // During termination: nothing is closed.
    Application()->Terminate();
    EXPECT_TRUE(Extension->PreparerDeconnexion());
    EXPECT_TRUE(dessus.isVisible());
    Application()->Reprendre();

    // The launcher stays, what stands over it goes.
    EXPECT_TRUE(Extension->PreparerDeconnexion());
    EXPECT_TRUE(lanceur.isVisible());
    EXPECT_FALSE(dessus.isVisible());
    EXPECT_FALSE(Extension->PreparerDeconnexion()) << "nothing left to close";
}

TEST_F(ExtensionModuleClient, AnnulerIdentificationForAChangeOfPlanning)
{
    QDialog dialogue;
    dialogue.show();
    Fenetres->Identification = &dialogue;
    Extension->AnnulerIdentification(true);
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(Fenetres->Caption, QStringLiteral("Changer de planning"));
}
