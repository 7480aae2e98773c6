#include "app/core/InformationApplication.h"
#include "app/core/TypesShell.h"
#include "app/core/Versions.h"

#include "compat/win/Processus.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace essai_information {

using enum TypeGenreApplicationCalvern;
using enum TypeProduitCalvernSystems;

TEST(InformationApplication, KindLabelsAroundTheProductName)
{
    struct TCas
    {
        TypeGenreApplicationCalvern Genre;
        const char* Attendu;
    };
    const TCas cas[] = {
        {GAC_ServeurHttp, "ORBALIS.net"},
        {GAC_AdminServeurHttp, "Administration ORBALIS.net"},
        {GAC_Monoposte, "ORBALIS Monoposte"},
        {GAC_Client, "Client ORBALIS"},
        {GAC_Controleur, "Contrôleur ORBALIS"},
        {GAC_AdminServiceWeb, "Administration Service web ORBALIS"},
        {GAC_NotaviaTeacher, "Notavia Teacher"},
        {GAC_Indefini, "Application ORBALIS"},
        {GAC_Surveillant, "Surveillant ORBALIS"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(LibelleGenreApplication(QStringLiteral("ORBALIS"), c.Genre), QString::fromUtf8(c.Attendu));
    EXPECT_EQ(LibelleGenreApplication(QStringLiteral("X"), TypeGenreApplicationCalvern(40)), QStringLiteral("X"));
    EXPECT_EQ(CodeGenreApplication(GAC_ServeurHttp), QStringLiteral("POINTNET"));
    EXPECT_EQ(CodeGenreApplication(GAC_NotaviaTeacher), QStringLiteral("NOTAVIATEACHER"));
}

TEST(InformationApplication, CommercialNumbersByProduct)
{
    struct TCas
    {
        TypeProduitCalvernSystems Produit;
        Cardinal Majeure;
        Integer Attendu;
    };
    const TCas cas[] = {
        {PCV_OB, 15, 2017},     {PCV_OB, 16, 16},        {PCV_OB, 2018, 2018},  {PCV_OB, 4, 2006},    {PCV_OB, 3, 3},
        {PCV_OB, 24, 24},       {PCV_NOTAVIA, 24, 2013}, {PCV_NOTAVIA, 0, 1998}, {PCV_NOTAVIA, 21, 2011},
        {PCV_NOTAVIA, 23, 2012}, {PCV_KRT, 11, 2005},    {PCV_KRT, 20, 2011},   {PCV_KRT, 21, 21},     {PCV_STADENA, 21, 2011},
        {PCV_STADENA, 23, 2012}, {PCV_STADENA, 28, 2017}, {PCV_CSTEST, 15, 15},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(NumeroVersionCommercialeDeProduit(c.Produit, c.Majeure), c.Attendu) << int(c.Produit) << " " << c.Majeure;
}

TEST(InformationApplication, ClientObjectNamesAndVersionTexts)
{
    const Ref<IInformationApplication> i =
        NouveauRef<IInformationApplication, TInformationApplicationOB>(GAC_Client, VersionDe({2018, 0, 2, 3}));
    EXPECT_EQ(i->GetNomProduit(), QStringLiteral("ORBALIS"));
    EXPECT_EQ(i->GetNomApplication(), QStringLiteral("Client ORBALIS"));
    EXPECT_EQ(i->GetNomCommercial(), QStringLiteral("ORBALIS 2018"));
    EXPECT_EQ(i->GetNumeroVersionCommerciale(), QStringLiteral("2018"));
    EXPECT_EQ(i->GetNomInterne(), QStringLiteral("ORBALIS"));
    EXPECT_EQ(i->GetCodeGenreApplication(), QStringLiteral("CLIENT"));
    EXPECT_EQ(i->GetPlateforme(), 1);
    EXPECT_EQ(i->GetVarianteBareme(), 0);
    EXPECT_EQ(i->GetLibelleVersion(3, 0), QStringLiteral("ORBALIS 2018 - 0.2.3"));
    EXPECT_EQ(i->GetLibelleVersion(1, 0), QStringLiteral("ORBALIS 2018"));
    EXPECT_EQ(i->GetLibelleVersion(2, cLibelleNomApplication | cLibelleAvecPlateforme),
              QStringLiteral("Client ORBALIS 2018 - 0.2.3 (64bit)"));
    EXPECT_EQ(i->LibelleVersion(VersionDe({3, 1, 2}), 1, 0), QStringLiteral("ORBALIS 3.1"));
    EXPECT_EQ(i->LibelleVersion(VersionDe({3, 1, 2}), 0, 0), QStringLiteral("ORBALIS"));
    EXPECT_EQ(i->LibelleVersion(TypeVersion{}, 1, 0), QStringLiteral("ORBALIS 0.0"));
    EXPECT_EQ(i->LibelleVersion(VersionDe({15, 1}), 2, cLibelleSansNom), QStringLiteral(" 2017 - 1"));
    EXPECT_EQ(i->TitreApplication(VersionDe({2018, 1}), 2, cLibelleNomApplication, PCV_OB, GAC_ServeurHttp),
              QStringLiteral("ORBALIS.net 2018 - 1"));
    EXPECT_EQ(i->TitreApplication(VersionDe({7, 1, 4}), 2, 0, PCV_NOTAVIA, GAC_Client), QStringLiteral("Client NOTAVIA 7.1"));
    EXPECT_EQ(i->NumeroVersionCommercialeProduit(PCV_NOTAVIA, 24, 1), 2014);
    EXPECT_EQ(i->StrNumeroVersionCommerciale(15), QStringLiteral("2017"));
}

TEST(InformationApplication, HostingConsoleTitleReplacesTheNames)
{
    const Ref<IInformationApplication> i =
        NouveauRef<IInformationApplication, TInformationApplicationLanceur>(PCV_CONSOLEHEBOB, TypePaysDistribution::BELGIQUE);
    EXPECT_EQ(i->GetNomApplication(), QStringLiteral("Console hébergement ORBALIS"));
    EXPECT_EQ(i->GetNomCommercial(), QStringLiteral("Console hébergement ORBALIS"));
    EXPECT_EQ(i->GetPaysDistribution(), TypePaysDistribution::BELGIQUE);
    EXPECT_EQ(i->GetGenreApplication(), GAC_Monoposte);
    EXPECT_EQ(i->LibelleVersion(VersionDe({2018, 0, 5}), 3, cLibelleNomApplication),
              QStringLiteral("Console hébergement ORBALIS - 2018.0.5"));
    EXPECT_EQ(i->LibelleVersion(VersionDe({2018, 0, 5}), 1, cLibelleAvecPlateforme), QStringLiteral("CONSOLEHEBOB (64bit)"));
}

class FichierDistribution : public ::testing::Test
{
protected:
    QString Programme(const QString& ADossier)
    {
        const QString d = FTemp.path() + u'/' + ADossier;
        QDir().mkpath(d);
        return d + QStringLiteral("/Client");
    }
    void Ecrire(const QString& AFichier, const QByteArray& AOctets)
    {
        QFile f(AFichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    Ref<IInformationApplication> Lire(const QString& AProgramme)
    {
        return NouveauRef<IInformationApplication, TInformationApplicationOB>(GAC_Client, true, AProgramme);
    }
    QTemporaryDir FTemp;
};

TEST_F(FichierDistribution, CountryFromTheFileBesideTheProgram)
{
    struct TCas
    {
        QByteArray Contenu;
        TypePaysDistribution Pays;
        bool NonReconnu;
    };
    const TCas cas[] = {
        {"  paysdistribution=italie \r\n", TypePaysDistribution::ITALIE, false},
        {"PAYSDISTRIBUTION=USA", TypePaysDistribution::USA, false},
        {"\xEF\xBB\xBFPAYSDISTRIBUTION=SUISSE", TypePaysDistribution::SUISSE, false},
        {QByteArray("\xFF\xFEP\0A\0Y\0S\0D\0I\0S\0T\0R\0I\0B\0U\0T\0I\0O\0N\0=\0M\0A\0R\0O\0C\0", 46), TypePaysDistribution::MAROC, false},
        {"PAYSDISTRIBUTION=ESPAGNE", TypePaysDistribution::FRANCE, true},
        {"PAYSDISTRIBUTION=PAYS-BAS", TypePaysDistribution::FRANCE, true},
        {"", TypePaysDistribution::FRANCE, true},
    };
    const QString programme = Programme(QStringLiteral("app"));
    for (const TCas& c : cas) {
        Ecrire(programme + QStringLiteral(".distrib"), c.Contenu);
        const Ref<IInformationApplication> i = Lire(programme);
        EXPECT_EQ(i->GetPaysDistribution(), c.Pays) << c.Contenu.toStdString();
        EXPECT_EQ(i->GetPaysDistributionNonReconnu(), c.NonReconnu) << c.Contenu.toStdString();
    }
}

TEST_F(FichierDistribution, MissingFileLeavesFranceAndSetsTheFlag)
{
    const Ref<IInformationApplication> i = Lire(Programme(QStringLiteral("vide")));
    EXPECT_EQ(i->GetPaysDistribution(), TypePaysDistribution::FRANCE);
    EXPECT_TRUE(i->GetPaysDistributionNonReconnu());
}

TEST_F(FichierDistribution, BinFolderAboveWin64HoldsTheFile)
{
    const QString programme = Programme(QStringLiteral("Bin/Win64"));
    Ecrire(FTemp.path() + QStringLiteral("/Bin/Client.distrib"), "PAYSDISTRIBUTION=CANADA");
    EXPECT_EQ(Lire(programme)->GetPaysDistribution(), TypePaysDistribution::CANADA);
    EXPECT_EQ(DossierBinProgramme(FTemp.path() + QStringLiteral("/autre/win64/Client")), FTemp.path() + QStringLiteral("/autre/win64"));
}

TEST(TypesShell, CountriesProductsAndOptions)
{
    EXPECT_EQ(CodePaysDistribution(TypePaysDistribution::ANGLETERRE), QStringLiteral("GB"));
    EXPECT_EQ(NomPaysDistribution(TypePaysDistribution::PAYSBAS), QStringLiteral("Pays-Bas"));
    EXPECT_EQ(NomImageDrapeau(TypePaysDistribution::FRANCE), QStringLiteral("flagFR"));
    EXPECT_FALSE(EstPaysEtranger(TypePaysDistribution::FRANCE));
    EXPECT_TRUE(EstPaysEtranger(TypePaysDistribution::SUISSE));
    EXPECT_EQ(NomProduitEchange(PCV_STADENA), QString());
    EXPECT_EQ(TexteProduit(PCV_STADENA), QStringLiteral("STADENA"));
    EXPECT_EQ(NomProduitEchange(PCV_OB), QStringLiteral("ORBALIS"));
    EXPECT_EQ(NomProduit(PCV_BASEUTILISATEUR), QString());
    EXPECT_EQ(TexteProduit(PCV_BASEUTILISATEUR), QStringLiteral("BASEUTILISATEUR"));
    EXPECT_EQ(NomProduit(PCV_CONSOLEHEBNVT), QStringLiteral("CONSOLEHEBNVT"));
    const TypeOptionsVS deux = TMethodesOptionsVS::CardinalEnEnsemble(3);
    EXPECT_TRUE(deux.Contient(TypeOptionVS::OVS_EmploiDuTemps));
    EXPECT_TRUE(deux.Contient(TypeOptionVS::OVS_RerIvorazar));
    EXPECT_EQ(TMethodesOptionsVS::EnsembleEnCardinal(TypeOptionsVS()), 0u);
    EXPECT_EQ(TMethodesOptionsVS::EnsembleEnCardinal(TMethodesOptionsVS::CardinalEnEnsemble(0x102)), 2u);
}

class TAbonneMode
{
public:
    void Changement() { Modes << TModeModification::ModeModification() * 10 + TModeModification::ModeModificationPrecedent(); }
    QList<int> Modes;
};

TEST(TypesShell, ModificationModeTellsEveryChangeEvenWithoutChange)
{
    TAbonneMode abonne;
    const TParameterlessEvent e = TParameterlessEvent::De<&TAbonneMode::Changement>(&abonne);
    ASSERT_TRUE(TModeModification::Notification()->Abonner(e));
    TModeModification::SetModeModification(false);
    TModeModification::SetModeModification(false);
    TModeModification::SetModeSansNotification(0);
    TModeModification::SetModeModification(true);
    TModeModification::Notification()->Desabonner(e);
    EXPECT_EQ(abonne.Modes, (QList<int>{21, 22, 10}));
}

TEST(Versions, ProgramVersionAndFileVersions)
{
    EXPECT_EQ(VersionProgramme().Numeros.size(), 4);
    EXPECT_EQ(PlateformeProgramme(), 1);
    EXPECT_EQ(TextePlateforme(0), QStringLiteral("32bit"));
    EXPECT_EQ(VersionFichier(NomFichierProgramme()), VersionProgramme());
    EXPECT_EQ(TexteVersionFichier(VersionDe({2018, 0, 2, 5})), QStringLiteral("2018 - 0.2.5"));
    EXPECT_EQ(TexteVersionFichier(VersionDe({9, 1, 0, 3})), QStringLiteral("9.1.0.3"));
    try {
        VersionFichier(QStringLiteral("/nulle/part/Autre.exe"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de lire les informations de version du fichier /nulle/part/Autre.exe\r\n")))
            << e.Message().toStdString();
    }
}

} // namespace essai_information
