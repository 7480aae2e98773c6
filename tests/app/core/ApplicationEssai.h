#pragma once
// One widget application for the whole test program, made before any test
// runs, with the idle passes installed; the machine's settings put the
// common data folder in a folder of the tests' own, for the whole process
// (options files compute their folder once).

#include "app/core/BoucleApplication.h"

#include <gtest/gtest.h>

#include "compat/win/Registre.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace essai_app {

inline void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_app_core";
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

// The machine settings of the whole test program.
inline QString FichierMachineEssai()
{
    return DossierEssai().filePath(QStringLiteral("Machine.ini"));
}

class TEnvironnementApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        PreparerApplication();
        QFile f(FichierMachineEssai());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows]\nCSIDL_COMMON_APPDATA="
                + DossierEssai().filePath(QStringLiteral("commun")).toUtf8() + "\n");
        f.close();
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FichierMachineEssai());
    }
    void TearDown() override { DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, QString()); }
};

inline ::testing::Environment* const gEnvironnementApplication =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementApplication);

} // namespace essai_app
