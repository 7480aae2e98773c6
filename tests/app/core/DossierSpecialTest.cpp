#include "app/core/DossierSpecial.h"

#include "app/core/InformationApplication.h"
#include "app/core/LigneDeCommande.h"

#include "tests/app/core/ApplicationEssai.h"

#include "compat/win/Registre.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace essai_dossiers {

using enum TypeNiveauDossierSpecial;

// The machine's settings move both roots into the test's folder.
class DossierSpecial : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FTemp.filePath(QStringLiteral("Machine.ini")));
        Surcharger(Commun(), Documents());
    }
    void TearDown() override
    {
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, essai_app::FichierMachineEssai());
        TDossierSpecial::DefinirCheminProgramme(QString());
    }
    void Surcharger(const QString& ACommun, const QString& ADocuments)
    {
        QFile f(FichierRacineRegistre(HKEY_LOCAL_MACHINE));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows]\nCSIDL_COMMON_APPDATA=" + ACommun.toUtf8()
                + "\nCSIDL_MYDOCUMENTS=" + ADocuments.toUtf8() + "\n");
    }
    QString Commun() const { return FTemp.filePath(QStringLiteral("Data")); }
    QString Documents() const { return FTemp.filePath(QStringLiteral("Docs")); }

    static Ref<IInformationApplication> Client(const TypeVersion& AVersion = VersionDe({2018, 0, 2, 5}))
    {
        return NouveauRef<IInformationApplication, TInformationApplicationOB>(TypeGenreApplicationCalvern::GAC_Client, AVersion);
    }
    static Ref<IInformationApplication> Produit(TypeProduitCalvernSystems AProduit, const TypeVersion& AVersion)
    {
        return NouveauRef<IInformationApplication, TInformationApplicationCommuneCalvern>(
            AProduit, TypeGenreApplicationCalvern::GAC_ServeurDonnees, AVersion, 1, TypePaysDistribution::ITALIE);
    }

    QTemporaryDir FTemp;
};

TEST_F(DossierSpecial, LevelsRootsAndFlags)
{
    TDossierSpecial d(Client(), nullptr);
    const QString c = Commun() + QStringLiteral("/CalvernSystems/");
    struct TCas
    {
        Byte Racine;
        TypeNiveauDossierSpecial Niveau;
        Byte Flags;
        QString SousDossier;
        QString Attendu;
    };
    const TCas cas[] = {
        {0, NDS_Societe, 0, {}, c},
        {0, NDS_Produit, 0, {}, c + "ORBALIS/"},
        {0, NDS_Application, 0, {}, c + "ORBALIS/CLIENT/"},
        {0, NDS_ApplicationCommun, 0, {}, c + "ORBALIS/CLIENT/TOUTES VERSIONS/"},
        {0, NDS_AppliVersionnee, 0, {}, c + "ORBALIS/CLIENT/VERSION 2018-0/"},
        {0, NDS_AppliVersionnee, cDossierAvecPays, {}, c + "ORBALIS/CLIENT/VERSION 2018-0/FR/"},
        {0, NDS_Societe, 0, "Commun", c + "Commun/"},
        {1, NDS_Produit, 0, {}, Documents() + "/CalvernSystems/ORBALIS/"},
    };
    for (const TCas& k : cas) {
        EXPECT_EQ(d.DossierSpecial(k.Racine, k.Niveau, k.Flags, k.SousDossier), k.Attendu);
        if (k.Racine == 1 || !k.SousDossier.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(k.Attendu)) << "flag 0 creates nothing: " << k.Attendu.toStdString();
        }
    }
    const QString cree = d.DossierSpecial(0, NDS_Produit, cDossierCreer, QStringLiteral("Journaux"));
    EXPECT_TRUE(QFileInfo(cree).isDir());
    EXPECT_EQ(d.CheminDossier(0, QStringLiteral("AUTRE"), NDS_Application, 0), c + "ORBALIS/AUTRE/");
}

TEST_F(DossierSpecial, VersionFolderNamesCarryTheMajorVersionTextWhenItDiffers)
{
    EXPECT_TRUE(TDossierSpecial(Produit(TypeProduitCalvernSystems::PCV_CSTEST, VersionDe({9, 1})), nullptr)
                    .DossierSpecial(0, NDS_AppliVersionnee, 0)
                    .endsWith(QStringLiteral("/SERVEUR/VERSION 9-1/")));
    EXPECT_TRUE(TDossierSpecial(Client(VersionDe({9, 1, 4})), nullptr)
                    .DossierSpecial(0, NDS_AppliVersionnee, cDossierAvecPays)
                    .endsWith(QStringLiteral("/CLIENT/VERSION 9-1 (2011)/FR/")));
    EXPECT_TRUE(TDossierSpecial(Produit(TypeProduitCalvernSystems::PCV_CSTEST, VersionDe({9})), nullptr)
                    .DossierSpecial(0, NDS_AppliVersionnee, cDossierAvecPays)
                    .endsWith(QStringLiteral("/VERSION 9-0/IT/")));
}

TEST_F(DossierSpecial, TemporaryRootFromTheEnvironmentOrTheSystem)
{
    TDossierSpecial d(Client(), nullptr);
    const QByteArray ancien = qgetenv("TEMP");
    qunsetenv("TEMP");
    EXPECT_EQ(d.DossierSpecial(cRacineTemporaire, NDS_Societe, 0),
              QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/CalvernSystems/"));
    qputenv("TEMP", FTemp.filePath(QStringLiteral("t")).toUtf8());
    EXPECT_EQ(d.DossierSpecial(cRacineTemporaire, NDS_Societe, 0), FTemp.filePath(QStringLiteral("t/CalvernSystems/")));
    if (ancien.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", ancien);
}

TEST_F(DossierSpecial, WithoutOverrideTheUsersDataFolder)
{
    Surcharger(QString(), QString());
    TDossierSpecial d(nullptr, nullptr);
    EXPECT_EQ(d.RacineDocuments(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_FALSE(d.RacineDonneesCommunes().isEmpty());
}

TEST_F(DossierSpecial, ApplicationFolderFromTheContextTheVersionOrTheKind)
{
    const Ref<IContexteExecution> planning =
        NouveauRef<IContexteExecution, TContexteExecution>(1, QStringLiteral("{6F1E1C2A-0000-4000-8000-00000000002A}"));
    TDossierSpecial avecContexte(Client(), planning);
    const QString attendu = Commun() + QStringLiteral("/CalvernSystems/ORBALIS/CLIENT/VERSION 2018-0/FR/Plannings/"
                                                      "{6F1E1C2A-0000-4000-8000-00000000002A}/");
    EXPECT_EQ(avecContexte.DossierApplication(), attendu);
    EXPECT_FALSE(QFileInfo::exists(attendu)) << "the context's own folder is not created here";
    EXPECT_TRUE(QFileInfo::exists(Commun() + QStringLiteral("/CalvernSystems/ORBALIS/CLIENT/VERSION 2018-0/FR/")));

    TDossierSpecial sansContexte(Client(), nullptr);
    EXPECT_EQ(sansContexte.DossierApplication(), Commun() + QStringLiteral("/CalvernSystems/ORBALIS/CLIENT/VERSION 2018-0/FR/"));
    TDossierSpecial outil(Produit(TypeProduitCalvernSystems::PCV_OUTIL, VersionDe({1})), nullptr);
    EXPECT_EQ(outil.DossierApplication(), Commun() + QStringLiteral("/CalvernSystems/SERVEUR/"));

    struct TCas
    {
        Byte Genre;
        QString Fin;
    };
    const TCas cas[] = {{0, "/FR/Serveurs/X/"}, {2, "/FR/Installations/X/"}, {3, "/VERSION 2018-0/"}};
    for (const TCas& c : cas)
        EXPECT_TRUE(sansContexte.DossierContexte(NouveauRef<IContexteExecution, TContexteExecution>(c.Genre, QStringLiteral("X")))
                        .endsWith(c.Fin))
            << int(c.Genre);

    sansContexte.SetDossierApplication(FTemp.filePath(QStringLiteral("ailleurs/plus/loin")));
    EXPECT_EQ(sansContexte.DossierApplication(), FTemp.filePath(QStringLiteral("ailleurs/plus/loin/")));
    EXPECT_TRUE(QFileInfo(sansContexte.DossierApplication()).isDir());
}

TEST_F(DossierSpecial, ContextNamesThatLeaveTheTreeAreRefused)
{
    TDossierSpecial d(Client(), nullptr);
    for (const char* nom : {"..", "../../.ssh", "a/b", "x\ty"})
        EXPECT_THROW(d.DossierContexte(NouveauRef<IContexteExecution, TContexteExecution>(1, QString::fromUtf8(nom))),
                     ENomContexteInvalide)
            << nom;
}

TEST_F(DossierSpecial, UnknownRootFallsBackToTheProgramsBinFolder)
{
    TDossierSpecial::DefinirCheminProgramme(QStringLiteral("/opt/orbalis/bin/win64/Client"));
    TDossierSpecial d(Client(), nullptr);
    EXPECT_EQ(d.DossierSpecial(9, NDS_AppliVersionnee, cDossierAvecPays, QStringLiteral("Aide")),
              QStringLiteral("/opt/orbalis/bin/FR/Aide/"));
}

TEST_F(DossierSpecial, InternalFolderOfANamedSet)
{
    EXPECT_EQ(DossierApplicationsInternes(QStringLiteral("Options Librairies")),
              Commun() + QStringLiteral("/CalvernSystems/_Interne/Applications/Options Librairies/"));
}

} // namespace essai_dossiers
