#include "compat/win/Dossiers.h"

#include "compat/win/DossiersSpeciaux.h"
#include "compat/win/Registre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The machine's settings in a file of the test's own.
class Dossiers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FDossier.filePath(QStringLiteral("Machine.ini")));
    }
    void TearDown() override { DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, QString()); }

    void Surcharger(const QByteArray& valeur)
    {
        QFile f(FichierRacineRegistre(HKEY_LOCAL_MACHINE));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows]\nCSIDL_COMMON_APPDATA=" + valeur + "\n");
    }

    QTemporaryDir FDossier;
};

TEST_F(Dossiers, DossierNommeDApresLeFichierOuLeProgramme)
{
    const QString commun = DossierSpecialSysteme(CSIDL_COMMON_APPDATA) + QStringLiteral("/CalvernSystems/_Interne/Applications/");
    struct Cas
    {
        QString nom;
        QString dossier;
    };
    const std::vector<Cas> cas = {
        {QStringLiteral("/opt/orbalis/Client.exe"), QStringLiteral("#opt#orbalis#Client")},
        {QStringLiteral("C:\\Prog\\Client.exe"), QStringLiteral("C#Prog#Client")},
        {QStringLiteral("Outil"), QStringLiteral("Outil")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RepertoireInterneApplication(c.nom), commun + c.dossier + u'/');

    // Without a name: the program's own path.
    QString programme = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    programme.replace(u'/', u'#');
    EXPECT_EQ(RepertoireInterneApplication(), commun + programme + u'/');
}

TEST_F(Dossiers, SurchargeDuDossierCommunParLesReglagesDeLaMachine)
{
    const QString commun = DossierSpecialSysteme(CSIDL_COMMON_APPDATA);
    struct Cas
    {
        QByteArray valeur;
        QString base;
    };
    const std::vector<Cas> cas = {
        {"/srv/donnees", QStringLiteral("/srv/donnees/")},
        {"/srv/donnees/", QStringLiteral("/srv/donnees/")},
        {"", commun + u'/'},
    };
    for (const Cas& c : cas) {
        Surcharger(c.valeur);
        EXPECT_EQ(RepertoireInterneApplication(QStringLiteral("X")), c.base + QStringLiteral("CalvernSystems/_Interne/Applications/X/"));
    }
    // Settings that cannot be read count as no override.
    QFile::remove(FichierRacineRegistre(HKEY_LOCAL_MACHINE));
    ASSERT_TRUE(QDir().mkpath(FichierRacineRegistre(HKEY_LOCAL_MACHINE)));
    EXPECT_EQ(RepertoireInterneApplication(QStringLiteral("X")), commun + QStringLiteral("/CalvernSystems/_Interne/Applications/X/"));
}

} // namespace
