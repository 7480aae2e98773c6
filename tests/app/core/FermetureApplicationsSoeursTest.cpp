#include "app/core/FermetureApplicationsSoeurs.h"

#include "app/core/LigneDeCommande.h"

#include "tests/app/core/ApplicationEssai.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace essai_fermeture {

// Run by the tests below in copies of this program: waits to be asked to
// stop (or ignores the request), 30 s at most.
TEST(FermetureEnfant, AttendreArret)
{
    const QByteArray mode = qgetenv("ORBALIS_ESSAI_ENFANT");
    if (mode.isEmpty())
        GTEST_SKIP() << "run by the closer's tests";
    QEventLoop boucle;
    TEcouteArretDemande ecoute(QCoreApplication::applicationFilePath(), [&] {
        if (mode != "sourd")
            boucle.quit();
    });
    ASSERT_TRUE(ecoute.Active());
    QFile pret(QString::fromLocal8Bit(qgetenv("ORBALIS_ESSAI_PRET")) + QString::number(QCoreApplication::applicationPid()));
    ASSERT_TRUE(pret.open(QIODevice::WriteOnly));
    pret.close();
    QTimer::singleShot(30000, &boucle, &QEventLoop::quit);
    boucle.exec();
}

class FermetureApplicationsSoeurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A copy of this program: the processes of the test program itself
        // (other tests running at the same time) are never siblings.
        Copie = FTemp.filePath(QStringLiteral("Soeur"));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), Copie));
        QFile::setPermissions(Copie, QFile::permissions(QCoreApplication::applicationFilePath()));
    }
    void TearDown() override
    {
        for (QProcess* p : FEnfants) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
        TLigneDeCommande::DefinirParametres({});
    }
    void Lancer(const QByteArray& AMode, int ANombre)
    {
        for (int i = 0; i < ANombre; ++i) {
            auto* p = new QProcess;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ORBALIS_ESSAI_ENFANT"), QString::fromLatin1(AMode));
            env.insert(QStringLiteral("ORBALIS_ESSAI_PRET"), FTemp.filePath(QStringLiteral("pret.")));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            p->setProcessEnvironment(env);
            p->start(Copie, {QStringLiteral("--gtest_filter=FermetureEnfant.*")});
            p->waitForStarted(10000);
            FEnfants << p;
        }
        QElapsedTimer chrono;
        chrono.start();
        // Ready once each child listens.
        while (chrono.elapsed() < 20000
               && std::any_of(FEnfants.begin(), FEnfants.end(),
                              [&](QProcess* p) { return !QFile::exists(FTemp.filePath(QStringLiteral("pret.%1").arg(p->processId()))); }))
            QThread::msleep(20);
    }
    bool TousFinis()
    {
        for (QProcess* p : FEnfants)
            if (!p->waitForFinished(5000))
                return false;
        return true;
    }

    QTemporaryDir FTemp;
    QString Copie;
    QList<QProcess*> FEnfants;
};

TEST_F(FermetureApplicationsSoeurs, CountingModeFindsBothSiblingsAndLeavesThemRunning)
{
    TLigneDeCommande::DefinirParametres({Copie, QStringLiteral("FERMETUREAPPSOEURS"), QStringLiteral("-RechercherUniquement")});
    EXPECT_EQ(ExecuterFermetureApplicationsSoeurs(Copie), 1) << "no sibling yet";
    Lancer("ecoute", 2);
    EXPECT_EQ(FermerApplicationsSoeurs(Copie, true), 2);
    EXPECT_EQ(ExecuterFermetureApplicationsSoeurs(Copie), 2);
    for (QProcess* p : FEnfants)
        EXPECT_EQ(::kill(pid_t(p->processId()), 0), 0) << "still running";
}

TEST_F(FermetureApplicationsSoeurs, ClosingModeEndsBothSiblings)
{
    Lancer("ecoute", 2);
    TLigneDeCommande::DefinirParametres({Copie, QStringLiteral("FERMETUREAPPSOEURS")});
    EXPECT_EQ(ExecuterFermetureApplicationsSoeurs(Copie, {2000, 2000}), 1);
    ASSERT_TRUE(TousFinis());
    for (QProcess* p : FEnfants) {
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << "they stopped on request";
        EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(FermerApplicationsSoeurs(Copie, true), 0);
}

TEST_F(FermetureApplicationsSoeurs, SiblingThatIgnoresTheRequestIsEndedByForce)
{
    Lancer("sourd", 1);
    EXPECT_EQ(FermerApplicationsSoeurs(Copie, false, {300, 2000}), 1);
    ASSERT_TRUE(TousFinis());
    EXPECT_EQ(FEnfants.first()->exitStatus(), QProcess::CrashExit);
}

TEST_F(FermetureApplicationsSoeurs, StopSocketIsOnlyReachableByItsUser)
{
    const QString chemin = CheminSocketArretDemande(Copie, 4242);
    EXPECT_TRUE(chemin.endsWith(QStringLiteral(".4242")));
    const QFileInfo dossier(QFileInfo(chemin).path());
    EXPECT_EQ(dossier.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                       | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(CheminSocketArretDemande(Copie.toUpper(), 4242), chemin) << "the path's case does not matter";
}

} // namespace essai_fermeture
