#pragma once
// One widget application for the whole test program, with the idle passes
// installed, and machine settings that put the common data folder where a
// test says.

#include "app/core/BoucleApplication.h"

#include "compat/win/Registre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace essai_application {

inline void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_app_application";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    TPassagesRepos::Installer();
}

inline QTemporaryDir& DossierEssai()
{
    static QTemporaryDir d;
    return d;
}

// The common data root of the applications made after this call.
inline void DefinirRacineCommune(const QString& ARacine)
{
    const QString fichier = DossierEssai().filePath(QStringLiteral("Machine.ini"));
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write("[SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows]\nCSIDL_COMMON_APPDATA=" + ARacine.toUtf8() + "\n");
    f.close();
    DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, fichier);
}

inline QString RacineCommuneParDefaut()
{
    return DossierEssai().filePath(QStringLiteral("commun"));
}

class TEnvironnementApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        PreparerApplication();
        DefinirRacineCommune(RacineCommuneParDefaut());
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, DossierEssai().filePath(QStringLiteral("Utilisateur.ini")));
    }
    void TearDown() override
    {
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, QString());
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, QString());
    }
};

inline ::testing::Environment* const gEnvironnementApplication =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementApplication);

} // namespace essai_application
