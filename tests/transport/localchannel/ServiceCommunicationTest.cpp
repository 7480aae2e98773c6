#include "transport/localchannel/Encapsulation.h"
#include "transport/localchannel/ServiceCommunication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTemporaryDir>

namespace {

void PreparerApplication()
{
    static int argc = 1;
    static char nom[] = "tests_transport_localchannel";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

bool Attendre(const std::function<bool()>& ACondition, int AMillisecondes = 5000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!ACondition() && chrono.elapsed() < AMillisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return ACondition();
}

// Records every event as one line.
class TTemoin : public TAbonneServiceCommunication
{
    CV_CLASSE(TTemoin, TAbonneServiceCommunication)

    TTemoin() = default;

    QStringList Lignes;
    QList<QByteArray> Recus;

    void TraiterFinInitialisation() override { Lignes.append(QStringLiteral("init")); }
    void TraiterOuvertureCanal(TypeCanal C) override { Lignes.append(QStringLiteral("ouverture %1").arg(C)); }
    void TraiterFermetureCanal(TypeCanal C) override { Lignes.append(QStringLiteral("fermeture %1").arg(C)); }
    void TraiterReceptionDonnees(TypeCanal C, QByteArray& D) override
    {
        Lignes.append(QStringLiteral("reception %1").arg(C));
        Recus.append(std::exchange(D, QByteArray()));
    }
    void TraiterEnvoiDonnees(TypeCanal C, Cardinal Id) override { Lignes.append(QStringLiteral("envoi %1 %2").arg(C).arg(Id)); }
    void TraiterDiffusionParametre(TypeCanal C, const Ref<IInterface>&) override
    {
        Lignes.append(QStringLiteral("parametre %1").arg(C));
    }
    void TraiterErreur(TypeCanal C, const QString& E) override { Lignes.append(QStringLiteral("erreur %1 %2").arg(C).arg(E)); }
    void TraiterArret(Integer N) override { Lignes.append(QStringLiteral("arret %1").arg(N)); }
};

class ServiceCommunication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparerApplication();
        FChemin = FDossier.filePath(QStringLiteral("service"));
        ASSERT_TRUE(FServeur.listen(FChemin));
        QObject::connect(&FServeur, &QLocalServer::newConnection, [this] {
            FPair = FServeur.nextPendingConnection();
            QObject::connect(FPair, &QLocalSocket::readyRead, [this] { FRecuServeur += FPair->readAll(); });
        });
        FService = Nouveau<TServiceCommunication>();
        FService->SetPointDAttache(FChemin);
        FTemoin = NouveauRef<IAbonneServiceCommunication, TTemoin>();
        FService->Abonner(FTemoin);
    }
    void TearDown() override
    {
        Liberer(FService);
        FServeur.close();
    }

    TTemoin* Temoin() { return static_cast<TTemoin*>(ObjetDe(FTemoin.Get())); }

    void Demarrer()
    {
        FService->Activer(true);
        ASSERT_TRUE(FService->EstActif());
        ASSERT_TRUE(Attendre([&] { return FPair != nullptr && Temoin()->Lignes.size() >= 2; }));
    }

    QTemporaryDir FDossier;
    QString FChemin;
    QLocalServer FServeur;
    QLocalSocket* FPair = nullptr;
    QByteArray FRecuServeur;
    TServiceCommunication* FService = nullptr;
    Ref<IAbonneServiceCommunication> FTemoin;
};

TEST(Encapsulation, HeaderIsTheLengthTimesTheMultiplier)
{
    const QByteArray trame = Encapsulation::Encapsuler("abc");
    EXPECT_EQ(trame.toHex(), QByteArray("a3c4b50e01000000616263"));
    EXPECT_EQ(quint64(3) * Encapsulation::cMultiplicateurEntete, 0x10EB5C4A3u);
    QByteArray accumules = trame + Encapsulation::Encapsuler("") + trame.left(5);
    QList<QByteArray> messages;
    EXPECT_EQ(Encapsulation::Extraire(accumules, messages), Encapsulation::TypeResultat::Incomplet);
    EXPECT_EQ(messages, (QList<QByteArray>{"abc", ""}));
    EXPECT_EQ(accumules, trame.left(5));
}

TEST(Encapsulation, BadOrOversizedHeadersAreRefused)
{
    for (quint64 entete : {quint64(Encapsulation::cMultiplicateurEntete) + 1,
                           quint64(Encapsulation::cTailleMaxMessage + 1) * Encapsulation::cMultiplicateurEntete}) {
        QByteArray accumules(8, '\0');
        for (int i = 0; i < 8; ++i)
            accumules[i] = char((entete >> (8 * i)) & 0xFF);
        QList<QByteArray> messages;
        EXPECT_EQ(Encapsulation::Extraire(accumules, messages), Encapsulation::TypeResultat::EnteteIncorrecte);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(ServiceCommunication, StartRequestAndAnswer)
{
    Demarrer();
    EXPECT_EQ(Temoin()->Lignes, (QStringList{"init", "ouverture 1"}));
    QByteArray requete("requete");
    FService->EnvoyerDonnees(TServiceCommunication::cCanal, requete, 7);
    EXPECT_TRUE(requete.isEmpty());
    ASSERT_TRUE(Attendre([&] { return FRecuServeur.size() == 15; }));
    EXPECT_EQ(FRecuServeur, Encapsulation::Encapsuler("requete"));
    FPair->write(Encapsulation::Encapsuler("reponse") + Encapsulation::Encapsuler("suite"));
    ASSERT_TRUE(Attendre([&] { return Temoin()->Recus.size() == 2; }));
    EXPECT_EQ(Temoin()->Recus, (QList<QByteArray>{"reponse", "suite"}));
    EXPECT_TRUE(Temoin()->Lignes.contains("envoi 1 7"));
}

TEST_F(ServiceCommunication, AMessageSplitOverReadsIsDeliveredOnceWhole)
{
    Demarrer();
    QByteArray message(100000, 'm');
    const QByteArray trame = Encapsulation::Encapsuler(message);
    for (int debut : {0, 5, 50000}) {
        const int fin = debut == 0 ? 5 : debut == 5 ? 50000 : int(trame.size());
        FPair->write(trame.mid(debut, fin - debut));
        FPair->flush();
        Attendre([] { return false; }, 30);
        if (fin != trame.size()) {
            EXPECT_TRUE(Temoin()->Recus.isEmpty());
        }
    }
    ASSERT_TRUE(Attendre([&] { return Temoin()->Recus.size() == 1; }));
    EXPECT_EQ(Temoin()->Recus.first(), message);
}

TEST_F(ServiceCommunication, ABadHeaderClosesTheChannel)
{
    Demarrer();
    FPair->write(QByteArray::fromHex("0100000000000000") + "x");
    ASSERT_TRUE(Attendre([&] { return !FService->EstActif(); }));
    EXPECT_EQ(Temoin()->Lignes, (QStringList{"init", "ouverture 1", "erreur 1 Entête de message incorrect.",
                                             "fermeture 1", "arret 1"}));
}

TEST_F(ServiceCommunication, APeerThatClosesAtOnceEndsTheRunWithoutError)
{
    Demarrer();
    FPair->close();
    ASSERT_TRUE(Attendre([&] { return !FService->EstActif(); }));
    EXPECT_EQ(Temoin()->Lignes, (QStringList{"init", "ouverture 1", "fermeture 1", "arret 1"}));
    // It can start again.
    FPair = nullptr;
    Temoin()->Lignes.clear();
    Demarrer();
    EXPECT_EQ(Temoin()->Lignes, (QStringList{"init", "ouverture 1"}));
}

TEST_F(ServiceCommunication, AStartWithoutServiceRaisesTheConnectionError)
{
    FServeur.close();
    try {
        FService->Activer(true);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erreur de connexion (0x"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(FService->EstActif());
    TServiceCommunication* sansChemin = Nouveau<TServiceCommunication>();
    EXPECT_THROW(sansChemin->Demarrer(), Exception);
    Liberer(sansChemin);
}

TEST_F(ServiceCommunication, StopAndForcedStop)
{
    Demarrer();
    FService->Activer(false);
    EXPECT_FALSE(FService->EstActif());
    EXPECT_EQ(Temoin()->Lignes.mid(2), (QStringList{"fermeture 1", "arret 1"}));

    // A peer that reads nothing keeps a large write pending: the stop waits
    // for its delay, then closes by force; the write is never confirmed.
    FPair = nullptr;
    Demarrer();
    QObject::disconnect(FPair, &QLocalSocket::readyRead, nullptr, nullptr);
    FPair->setReadBufferSize(1024);
    Temoin()->Lignes.clear();
    FService->SetDelaiArret(200);
    QByteArray gros(32 << 20, 'g');
    FService->EnvoyerDonnees(TServiceCommunication::cCanal, gros, 9);
    FService->Activer(false);
    EXPECT_FALSE(FService->EstActif());
    EXPECT_EQ(Temoin()->Lignes, (QStringList{"fermeture 1", "arret 1"}));
}

TEST_F(ServiceCommunication, SendsOnAClosedChannelAndParametersWithoutRun)
{
    QByteArray octets("perdu");
    FService->EnvoyerDonnees(TServiceCommunication::cCanal, octets, 3);
    EXPECT_TRUE(octets.isEmpty());
    FService->DiffuserParametre(4, Ref<IInterface>());
    EXPECT_EQ(Temoin()->Lignes, QStringList{"parametre 4"});
    Demarrer();
    QByteArray autre("x");
    FService->EnvoyerDonnees(2, autre, 0);
    FService->DiffuserParametre(1, Ref<IInterface>());
    ASSERT_TRUE(Attendre([&] { return Temoin()->Lignes.size() == 5; }));
    EXPECT_EQ(Temoin()->Lignes.mid(3),
              (QStringList{"erreur 2 Impossible d'accéder à un canal de communication fermé.", "parametre 1"}));
    FService->FermerCanal(1, QStringLiteral("raison"));
    ASSERT_TRUE(Attendre([&] { return !FService->EstActif(); }));
    EXPECT_EQ(Temoin()->Lignes.mid(5), (QStringList{"erreur 1 raison", "fermeture 1", "arret 1"}));
}

} // namespace
