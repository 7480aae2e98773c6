#include "app/core/OptionsShell.h"

#include "tests/app/core/ApplicationEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace essai_options {

class OptionsShell : public ::testing::Test
{
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override
    {
        Reinitialiser();
        TOptionsWrapperLibrairies* w = Nouveau<TOptionsWrapperLibrairies>();
        QFile::remove(w->FichierSauvegarde());
        Liberer(w);
    }
    static void Reinitialiser()
    {
        OptionsLibrairies() = TypeOptionsLibrairies();
        OptionsCommunProduits() = TypeOptionsCommunProduits();
        OptionsCommunProduitsFichiersInternet() = TypeOptionsCommunProduitsFichiersInternet();
        ReinitialisationParametresImpression() = false;
    }
};

TEST_F(OptionsShell, WithoutFilesEveryOptionKeepsItsDefault)
{
    ChargerOptionsShell();
    const TypeOptionsLibrairies& l = OptionsLibrairies();
    EXPECT_EQ(l.Interlocuteur.DelaiAttenteMax, 30000u);
    EXPECT_EQ(l.reseau.TaillePaquetsFlux, 64u);
    EXPECT_EQ(l.GuiCalvern.DelaiEditabiliteDoubleClicMultilignes, 160u);
    EXPECT_EQ(l.resultatbase.profondeurpileappels, -1);
    EXPECT_TRUE(l.xi.IgnoreCheckCurrent);
    EXPECT_TRUE(l.serveurhttp.ActiverKeepAlive);
    EXPECT_TRUE(l.GestionTransfertFlux.OptimisationCacheActivee);
    EXPECT_FALSE(l.debug);
    const TypeOptionsCommunProduits& c = OptionsCommunProduits();
    EXPECT_TRUE(c.SMS.Envoyer);
    EXPECT_EQ(c.SMS.PortServeurTest, 80);
    EXPECT_EQ(c.NotifiantReseau.Seuil, 20);
    EXPECT_TRUE(c.RapportErreurTest.url.isEmpty()) << "no built-in test host";
    EXPECT_TRUE(c.DemandeAccesForum.actif);
    EXPECT_TRUE(OptionsCommunProduitsFichiersInternet().ActiverLectureRessource);
    EXPECT_EQ(OptionsCommunProduitsFichiersInternet().Offuscateur.MaxCaracteresLigne, 0);
}

TEST_F(OptionsShell, SetsListTheirOptionsByDottedPath)
{
    struct TCas
    {
        TOptionsWrapper* Wrapper;
        QString Nom;
        Integer Nombre;
        QString Identifiant;
        QString Description;
    };
    TOptionsWrapperLibrairies* lib = Nouveau<TOptionsWrapperLibrairies>();
    TOptionsWrapperCommunProduits* cp = Nouveau<TOptionsWrapperCommunProduits>();
    TOptionsWrapperCommunProduitsFichiersInternet* fi = Nouveau<TOptionsWrapperCommunProduitsFichiersInternet>();
    TOptionsWrapperImpressionOB* imp = Nouveau<TOptionsWrapperImpressionOB>();
    for (TOptionsWrapper* w : std::initializer_list<TOptionsWrapper*>{lib, cp, fi, imp})
        w->InitialiserOptions();
    const TCas cas[] = {
        {lib, "Options Librairies", 34, "Interlocuteur.DelaiAttenteMax",
         "Attente maximale par un TTimeoutInterlocuteur (milli-secondes). 0 pour une attente infinie"},
        {cp, "Options CommunProduits", 67, "autoriser_mdpSPR_vide", "autorise un mot de passe vide pour SPR"},
        {fi, "Options CommunProduits Fichiers Internet", 16, "Offuscateur.MaxCaracteresLigne",
         "Nombre Max de caracteres par ligne (0 : pas de contrôle)"},
        {imp, "Options OB Impression", 1, "ReinitialisationParametres",
         "Réinitialise parametres à chaque ouverture de fiche d'impression"},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(c.Wrapper->NomOptions(), c.Nom);
        EXPECT_EQ(c.Wrapper->GetNbOptions(), c.Nombre) << c.Nom.toStdString();
        Integer trouve = -1;
        for (Integer i = 0; i < c.Wrapper->GetNbOptions(); ++i)
            if (c.Wrapper->GetStrIdentifiant(i) == c.Identifiant)
                trouve = i;
        ASSERT_GE(trouve, 0) << c.Identifiant.toStdString();
        EXPECT_EQ(c.Wrapper->GetStrDescription(trouve), c.Description);
    }
    EXPECT_TRUE(lib->FichierSauvegarde().startsWith(essai_app::DossierEssai().filePath(
        QStringLiteral("commun/CalvernSystems/_Interne/Applications/"))));
    EXPECT_TRUE(lib->FichierSauvegarde().endsWith(QStringLiteral("/Options Librairies.xml")));
    for (TOptionsWrapper* w : std::initializer_list<TOptionsWrapper*>{lib, cp, fi, imp})
        Liberer(w);
}

TEST_F(OptionsShell, SavedSetIsReadBackAtStart)
{
    {
        TOptionsWrapperLibrairies* w = Nouveau<TOptionsWrapperLibrairies>();
        OptionsLibrairies().Interlocuteur.DelaiAttenteMax = 500;
        OptionsLibrairies().xi.decalagenumeros = TypeOptionDecalage::cDecalageFixe;
        OptionsLibrairies().ModeCouleursContrastees = true;
        w->InitialiserOptions();
        w->ToFile();
        Liberer(w);
    }
    Reinitialiser();
    ChargerOptionsShell();
    EXPECT_EQ(OptionsLibrairies().Interlocuteur.DelaiAttenteMax, 500u);
    EXPECT_EQ(OptionsLibrairies().xi.decalagenumeros, TypeOptionDecalage::cDecalageFixe);
    EXPECT_TRUE(OptionsLibrairies().ModeCouleursContrastees);
    EXPECT_EQ(OptionsLibrairies().reseau.TaillePaquetsFlux, 64u);
}

TEST_F(OptionsShell, PasswordWeakeningOptionsHoldOnlyInDebuggingBuilds)
{
    TypeOptionsCommunProduits& c = OptionsCommunProduits();
    c.autoriser_mdpSPR_vide = true;
    c.autoriser_motdepasseadminvide = true;
    c.Impression.ExportMdPDebug = true;
    EXPECT_FALSE(AutoriserMotDePasseSPRVide(false));
    EXPECT_FALSE(AutoriserMotDePasseAdminVide(false));
    EXPECT_FALSE(ExporterMotsDePasseEnClair(false));
    EXPECT_TRUE(AutoriserMotDePasseSPRVide(true));
    EXPECT_TRUE(AutoriserMotDePasseAdminVide(true));
    EXPECT_TRUE(ExporterMotsDePasseEnClair(true));
    c = TypeOptionsCommunProduits();
    EXPECT_FALSE(AutoriserMotDePasseSPRVide(true));
    EXPECT_FALSE(ExporterMotsDePasseEnClair(true));
}

} // namespace essai_options
