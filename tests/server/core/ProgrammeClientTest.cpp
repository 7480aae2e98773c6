// The client program against the server run in the test's process, headless:
// with the right password it logs in and shows its main window; a wrong
// password, a missing server or a bad option end it with its message and a
// failure exit code.

#include "server/core/ServeurOrbalis.h"

#include "tests/transport/orders/BoucleLocale.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using essai_orders::Attendre;

namespace {

const QString cMotDePasseSuperviseur = u"Vx3!pQ8-lune"_s;

QString MotDePasseProgramme(const QString& ALogin)
{
    return ALogin == u"SPR" ? cMotDePasseSuperviseur : ALogin + u"-autre"_s;
}

struct CasProgramme
{
    const char* Nom;
    QStringList Arguments; // "<port>" stands for the server's port
    QString MotDePasse;
    QString Attendu;       // on the standard output or error
    int Code;              // -1: still running, the main window shown
};

TEST(ProgrammeClient, LogsInAndShowsItsMainWindowOrEndsWithItsMessage)
{
    QTemporaryDir racine;
    TypeOptionsServeur options;
    options.Port = 0;
    options.Donnees = racine.filePath(u"donnees"_s);
    TServeurOrbalis serveur;
    ASSERT_EQ(serveur.Demarrer(options, MotDePasseProgramme), QString());
    const QString port = QString::number(serveur.Port());

    const QList<CasProgramme> cas = {
        {"right password", {u"-Adresse"_s, u"127.0.0.1"_s, u"-PortTcp"_s, port}, cMotDePasseSuperviseur, u"Fenêtre principale affichée."_s, -1},
        {"wrong password", {u"-Adresse"_s, u"127.0.0.1"_s, u"-PortTcp"_s, port}, u"faux"_s, u"Accès à la base impossible !"_s, 1},
        {"no server", {}, cMotDePasseSuperviseur, u"Aucun serveur n'a été défini."_s, 2},
        {"bad port", {u"-Adresse"_s, u"127.0.0.1"_s, u"-PortTcp"_s, u"70000"_s}, cMotDePasseSuperviseur, u"Port invalide : 70000"_s, 2},
        {"host that is no address", {u"-Adresse"_s, u"a b"_s, u"-PortTcp"_s, port}, cMotDePasseSuperviseur, u"Adresse invalide : a b"_s, 2},
    };
    for (const CasProgramme& c : cas) {
        QProcess client;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environnement.insert(u"ORBALIS_LOGIN"_s, u"SPR"_s);
        environnement.insert(u"ORBALIS_MOT_DE_PASSE"_s, c.MotDePasse);
        client.setProcessEnvironment(environnement);
        client.setProcessChannelMode(QProcess::MergedChannels);
        QString sortie;
        QObject::connect(&client, &QProcess::readyRead, [&] { sortie += QString::fromUtf8(client.readAll()); });
        client.start(QStringLiteral(ORBALIS_PROGRAMME_CLIENT), c.Arguments);
        ASSERT_TRUE(client.waitForStarted()) << c.Nom;
        // The server answers in this process's loop while the client runs.
        const bool vu = Attendre([&] { return sortie.contains(c.Attendu) || client.state() == QProcess::NotRunning; }, 30000);
        EXPECT_TRUE(vu) << c.Nom;
        if (c.Code < 0) {
            EXPECT_TRUE(sortie.contains(c.Attendu)) << c.Nom << ": " << sortie.toStdString();
            EXPECT_EQ(client.state(), QProcess::Running) << c.Nom;
            EXPECT_FALSE(sortie.contains(cMotDePasseSuperviseur)) << c.Nom;
            client.kill();
            client.waitForFinished();
        } else {
            EXPECT_TRUE(Attendre([&] { return client.state() == QProcess::NotRunning; }, 30000)) << c.Nom;
            sortie += QString::fromUtf8(client.readAll());
            EXPECT_TRUE(sortie.contains(c.Attendu)) << c.Nom << ": " << sortie.toStdString();
            EXPECT_FALSE(sortie.contains(u"Fenêtre principale affichée."_s)) << c.Nom;
            EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << c.Nom;
            EXPECT_EQ(client.exitCode(), c.Code) << c.Nom;
        }
    }
}

} // namespace
