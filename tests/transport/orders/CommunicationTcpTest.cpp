#include "transport/orders/CommunicationTcp.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "BoucleLocale.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace OrdresReseau;
using essai_orders::Attendre;
using essai_orders::Tourner;

namespace {

// What the client and the hub see.
struct TTemoin
{
    QList<Integer> Connexions;
    QList<Integer> Deconnexions;
    QList<std::array<Integer, 4>> Pretes;
    QList<QPair<Integer, QByteArray>> RelayesClient;
    QList<QPair<Integer, QByteArray>> RelayesHub;
    QStringList MauvaisFormats;
    QList<TypeModeDeconnexionApplicatif> Imminentes;
    QList<TypeTableauInfosConnexions> Suppressions;
    QString HostServeurRecu;
    QString HostClientRecu;

    void Connexion(TObject*, Integer AIdent, Integer) { Connexions.append(AIdent); }
    void Deconnexion(TObject*, Integer AIdent, Integer) { Deconnexions.append(AIdent); }
    void Prete(Integer L, Integer D, Integer S, Integer T) { Pretes.append({L, D, S, T}); }
    void RelayeClient(TObject*, const TypeAdresseDistante&, const TypeInfosEchange&, Integer A, QByteArray& O)
    {
        RelayesClient.append({A, O});
    }
    void RelayeHub(TObject*, const TypeAdresseDistante&, const TypeInfosEchange& I, Integer A, QByteArray& O)
    {
        RelayesHub.append({I.IdentConnexion, O});
    }
    void MauvaisFormat(const TypeAdresseDistante&, const QString&, const QString& ARaison) { MauvaisFormats.append(ARaison); }
    void Imminente(TypeModeDeconnexionApplicatif AMode) { Imminentes.append(AMode); }
    bool HostServeur(TObject*, Integer, const TypeAdresseDistante&, TEnvoiHostServeur* AHost)
    {
        HostServeurRecu = AHost->NomPlanning;
        return true;
    }
    bool HostClient(TObject*, Integer, const TypeAdresseDistante&, TEnvoiHostClient* AHost)
    {
        HostClientRecu = AHost->IdSession;
        return true;
    }
    void RemplirClient(TObject*, Integer, TEnvoiHostClient* AHost) { AHost->IdSession = QStringLiteral("dom/moi"); }
    void RemplirServeur(TObject*, Integer, TEnvoiHostServeur* AHost) { AHost->NomPlanning = QStringLiteral("Planning"); }
    void Changement(Cardinal, TypeGenreChangementTableCommunication AGenre, const TypeTableauInfosConnexions& AInfos)
    {
        if (AGenre == TypeGenreChangementTableCommunication::GCTC_Suppression)
            Suppressions.append(AInfos);
    }
};


class CommunicationTcp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
        FHub = Nouveau<TCommunicationTcpServeur>();
        FHub->AdresseLocal = QStringLiteral("127.0.0.1");
        FHub->GenreProduit = TypeProduitCalvernSystems::PCV_OB;
        FHub->ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TTemoin::RelayeHub>(&FTemoin);
        FHub->OnReceptionHostClient = TSurReceptionHostClient::De<&TTemoin::HostClient>(&FTemoin);
        FHub->OnRemplirInfosHostServeur = TRemplirHostServeur::De<&TTemoin::RemplirServeur>(&FTemoin);
        FHub->SurChangementTable = TSurChangementTableCommunication::De<&TTemoin::Changement>(&FTemoin);
        ASSERT_TRUE(FHub->Activer(true));

        FClient = Nouveau<TCommunicationTcpClient>(FGestionnaire);
        FClient->AdresseDistant = QStringLiteral("127.0.0.1");
        FClient->SetPortDistant(QString::number(FHub->PortEcoute()));
        FClient->SurConnexion = TSurConnexionDeconnexion::De<&TTemoin::Connexion>(&FTemoin);
        FClient->SurDeconnexion = TSurConnexionDeconnexion::De<&TTemoin::Deconnexion>(&FTemoin);
        FClient->SurCommunicationPrete = TSurCommunicationPreteTcp::De<&TTemoin::Prete>(&FTemoin);
        FClient->ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TTemoin::RelayeClient>(&FTemoin);
        FClient->OnReceptionHostServeur = TSurReceptionHostServeur::De<&TTemoin::HostServeur>(&FTemoin);
        FClient->OnRemplirInfosHostClient = TRemplirHostClient::De<&TTemoin::RemplirClient>(&FTemoin);
        FGestionnaire->GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Abonner(
            TEvenementMauvaisFormatEchangeDonnees::De<&TTemoin::MauvaisFormat>(&FTemoin));
        FGestionnaire->GetInvocateur<TEvenementDesactivationImminente>()->Abonner(
            TEvenementDesactivationImminente::De<&TTemoin::Imminente>(&FTemoin));
    }
    void TearDown() override
    {
        Liberer(FClient);
        Liberer(FHub);
        Liberer(FGestionnaire);
        Tourner(20); // lets the sockets scheduled for deletion go
    }

    // Connected, identified, announcements exchanged.
    void Connecter()
    {
        ASSERT_TRUE(FClient->Activer(false));
        ASSERT_TRUE(Attendre([&] { return !FTemoin.HostServeurRecu.isEmpty(); }));
    }

    TTemoin FTemoin;
    TGestionnaireInvocateursMultiples* FGestionnaire = nullptr;
    TCommunicationTcpServeur* FHub = nullptr;
    TCommunicationTcpClient* FClient = nullptr;
};

TEST_F(CommunicationTcp, ConnectionIdentifiersHostsAndPacketVersion)
{
    EXPECT_EQ(FClient->InfosFluxDonnees().VersionFormatPaquet, 1);
    Connecter();
    EXPECT_TRUE(FClient->Connecte());
    ASSERT_EQ(FTemoin.Connexions.size(), 1);
    ASSERT_EQ(FHub->Connexions().size(), 1);
    const Integer ident = FHub->Connexions().first();
    EXPECT_EQ(FClient->IdentConnexionDirecte(), ident);
    EXPECT_EQ(FClient->IdentConnexionServeurDonnees(), Integer(FHub->IdentServeurDonnees));
    ASSERT_EQ(FTemoin.Pretes.size(), 1);
    EXPECT_EQ(FTemoin.Pretes[0], (std::array<Integer, 4>{0, ident, 1, 0}));
    // The client's announcement reached the hub, the server's the client,
    // whose packet version is now the server's (2).
    EXPECT_EQ(FTemoin.HostClientRecu, "dom/moi");
    EXPECT_EQ(FTemoin.HostServeurRecu, "Planning");
    EXPECT_EQ(FClient->InfosFluxDonnees().VersionFormatPaquet, 2);
    TypeConnexionHub connexion;
    ASSERT_TRUE(FHub->ChercherConnexion(ident, connexion));
    EXPECT_EQ(connexion.GenreClient, TypeGenreApplicationCalvern::GAC_Indefini);
    EXPECT_EQ(connexion.IdSession, "dom/moi");
}

TEST_F(CommunicationTcp, RelayOrdersBothWaysPlainThenEnciphered)
{
    Connecter();
    const Integer ident = FClient->IdentConnexionDirecte();
    QByteArray ordre("vers le serveur");
    FClient->EnvoyerOrdreReseau(FClient->DuClient(0), 0x800, ordre);
    ASSERT_TRUE(Attendre([&] { return FTemoin.RelayesHub.size() == 1; }));
    EXPECT_EQ(FTemoin.RelayesHub[0], (QPair<Integer, QByteArray>(ident, "vers le serveur")));

    // Both ends switch; a large order crosses in many TCP segments.
    const QString cle = QStringLiteral("clé de session");
    FClient->SetCleChiffrement(cle);
    FClient->ChiffrerEmission();
    FClient->ChiffrerReception();
    FHub->ChiffrerEmission(ident, cle);
    FHub->ChiffrerReception(ident, cle);
    QByteArray grand(3 << 20, '\0');
    for (int i = 0; i < grand.size(); ++i)
        grand[i] = char((quint32(i) * 7919u) >> 5);
    QByteArray copie = grand;
    FHub->EnvoyerOrdreReseau(TCommunicationTcpServeur::AuClient(ident), 0x800, copie);
    QByteArray retour("chiffré");
    FClient->EnvoyerOrdreReseau(FClient->DuClient(0), 0, retour);
    ASSERT_TRUE(Attendre([&] { return FTemoin.RelayesClient.size() == 1 && FTemoin.RelayesHub.size() == 2; }, 10000));
    EXPECT_EQ(FTemoin.RelayesClient[0].first, 0x800);
    EXPECT_TRUE(FTemoin.RelayesClient[0].second == grand);
    EXPECT_EQ(FTemoin.RelayesHub[1].second, "chiffré");
    EXPECT_TRUE(FTemoin.MauvaisFormats.isEmpty());

    // A hub that still sends compressed frames is accepted by a client that
    // deciphers.
    FHub->ChiffrerEmission(ident, QString());
    TypeConnexionHub connexion;
    FHub->ChercherConnexion(ident, connexion);
    FormatDe(connexion.InfosFluxDonnees, TypeSensCommunication::SC_Emission).Genre = TypeGenreFormatDonnees::GFD_Zippees;
    FHub->MettreAJourConnexion(connexion, false);
    QByteArray clair("en clair");
    FHub->EnvoyerOrdreReseau(TCommunicationTcpServeur::AuClient(ident), 0, clair);
    ASSERT_TRUE(Attendre([&] { return FTemoin.RelayesClient.size() == 2; }));
    EXPECT_EQ(FTemoin.RelayesClient[1].second, "en clair");
}

TEST_F(CommunicationTcp, AnEncipheredFrameTheClientDoesNotExpectClosesTheConnection)
{
    Connecter();
    const Integer ident = FClient->IdentConnexionDirecte();
    FHub->ChiffrerEmission(ident, QStringLiteral("k"));
    QByteArray ordre("x");
    FHub->EnvoyerOrdreReseau(TCommunicationTcpServeur::AuClient(ident), 0, ordre);
    ASSERT_TRUE(Attendre([&] { return !FTemoin.MauvaisFormats.isEmpty(); }));
    EXPECT_EQ(FTemoin.MauvaisFormats, QStringList{QStringLiteral("Impossible de déchiffrer les données reçues")});
    EXPECT_FALSE(FClient->Actif());
    EXPECT_FALSE(FClient->Connecte());
    EXPECT_EQ(FTemoin.Deconnexions.size(), 1);
    EXPECT_TRUE(FTemoin.RelayesClient.isEmpty());
    // The hub sees the connection go.
    ASSERT_TRUE(Attendre([&] { return FHub->Connexions().isEmpty(); }));
    ASSERT_EQ(FTemoin.Suppressions.size(), 1);
    EXPECT_EQ(FTemoin.Suppressions[0].first().IdentConnexion, ident);
}

TEST_F(CommunicationTcp, LostConnectionDeactivatesTheClient)
{
    Connecter();
    FHub->ClientNumeroDeconnecte(FClient->IdentConnexionDirecte());
    ASSERT_TRUE(Attendre([&] { return !FClient->Actif(); }));
    EXPECT_EQ(FTemoin.Deconnexions.size(), 1);
    EXPECT_FALSE(FClient->Connecte());
    EXPECT_EQ(FClient->InfosFluxDonnees().VersionFormatPaquet, 1);
    // Deactivated without a reason: no imminent-deactivation event.
    EXPECT_TRUE(FTemoin.Imminentes.isEmpty());
    // And it can connect again, with new identifiers.
    FTemoin.HostServeurRecu.clear();
    Connecter();
    EXPECT_EQ(FClient->IdentConnexionDirecte(), FHub->Connexions().first());
}

TEST_F(CommunicationTcp, DeactivationWithAReasonIsAnnouncedFirst)
{
    Connecter();
    ASSERT_TRUE(FClient->Desactiver(TypeModeDeconnexionApplicatif::MDA_Silencieux, false));
    EXPECT_EQ(FTemoin.Imminentes, QList<TypeModeDeconnexionApplicatif>{TypeModeDeconnexionApplicatif::MDA_Silencieux});
    EXPECT_EQ(FTemoin.Deconnexions.size(), 1);
    ASSERT_TRUE(Attendre([&] { return FHub->Connexions().isEmpty(); }));
}

TEST_F(CommunicationTcp, RefusedConnectionDeactivatesWithAConnectError)
{
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    FClient->SetPortDistant(QString::number(port));
    ASSERT_TRUE(FClient->Activer(false));
    ASSERT_TRUE(Attendre([&] { return !FClient->Actif(); }));
    EXPECT_EQ(FClient->ErreurEvenement(), TErrorEvent::eeConnect);
    EXPECT_TRUE(FTemoin.Connexions.isEmpty());
}

TEST_F(CommunicationTcp, ASocketThatMeetsItselfIsClosedWithoutConnection)
{
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    // Leaving from the port it connects to, with nobody listening: the
    // system joins the socket to itself.
    FClient->AdresseLocal = QStringLiteral("127.0.0.1");
    FClient->PortLocal = QString::number(port);
    FClient->SetPortDistant(QString::number(port));
    ASSERT_TRUE(FClient->Activer(false));
    Tourner(200);
    EXPECT_FALSE(FClient->Connecte());
    EXPECT_TRUE(FTemoin.Connexions.isEmpty());
}

TEST_F(CommunicationTcp, HeartbeatGoesOutWhenNothingElseDoes)
{
    // A bare peer that counts the frames it receives.
    QTcpServer pair;
    ASSERT_TRUE(pair.listen(QHostAddress::LocalHost));
    QTcpSocket* socket = nullptr;
    QByteArray recu;
    QObject::connect(&pair, &QTcpServer::newConnection, [&] {
        socket = pair.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&] { recu += socket->readAll(); });
    });
    FClient->SetPortDistant(QString::number(pair.serverPort()));
    FClient->SetKeepAlive(true);
    FClient->SetIntervalleKeepAlive(50);
    ASSERT_TRUE(FClient->Activer(false));
    ASSERT_TRUE(Attendre([&] { return recu.size() >= 2 * 20; }));
    // Each is one compressed frame of a packet of order 0 without parameters.
    const Cardinal longueur = Trames::LireCardinal(recu.constData() + 2);
    Trames::TypePaquet paquet;
    ASSERT_TRUE(Trames::DecoderPaquet(recu.constData() + 6, longueur, paquet));
    EXPECT_EQ(paquet.OrdreID, 0u);
    EXPECT_TRUE(paquet.Parametres.isEmpty());
    EXPECT_EQ(paquet.InfosEchange.Genre, TypeGenreEchange::GE_Unique);
}

TEST(HubConnexions, RemovingAParentRemovesItsChildrenAndSignalsOnce)
{
    TCommunicationTcpServeur* hub = Nouveau<TCommunicationTcpServeur>();
    TTemoin temoin;
    QStringList journal;
    QList<Integer> suppressions;
    hub->SurChangementTable = TSurChangementTableCommunication::De<&TTemoin::Changement>(&temoin);
    hub->JournalDeconnexionClientsMorts = [&](const QString& l) { journal.append(l); };
    struct TSuppr
    {
        QList<Integer>* Liste;
        void Supprime(Integer A, Integer) { Liste->append(A); }
    } suppr{&suppressions};
    hub->SurSuppressionInfosDistant = TSurSuppressionInfosDistant::De<&TSuppr::Supprime>(&suppr);
    const auto ajouter = [&](Integer AIdent, Integer AParent, Integer AActivite) {
        TypeConnexionHub c;
        c.IdentConnexion = AIdent;
        c.IdentConnexionParent = AParent;
        c.CompteurActivite = AActivite;
        c.IdentServeurDonnees = 9;
        c.BufferReception.reset(Nouveau<TBufferDynamique>(), [](TBufferDynamique* b) { Liberer(b); });
        hub->MettreAJourConnexion(c, false);
    };
    ajouter(1, 0, 0);
    ajouter(2, 1, 3);
    ajouter(3, 1, 0);
    ajouter(4, 2, -1);
    ajouter(5, 0, 0);
    hub->ClientNumeroDeconnecte(1);
    EXPECT_EQ(hub->Connexions(), QList<Integer>{5});
    EXPECT_EQ(suppressions, (QList<Integer>{4, 2, 3, 1}));
    EXPECT_EQ(journal.size(), 3);
    ASSERT_EQ(temoin.Suppressions.size(), 1);
    EXPECT_EQ(temoin.Suppressions[0].size(), 4);
    Liberer(hub);
}

TEST(ContextesActivation, ClientContextAndReasonOrdinals)
{
    const TypeContexteActivation contexte = TypeContexteActivation::CreateClient(TypeDefinitionProtocole::TCP);
    EXPECT_TRUE(contexte.Protocoles.Contient(TypeDefinitionProtocole::TCP));
    EXPECT_FALSE(contexte.Protocoles.Contient(TypeDefinitionProtocole::UDP));
    EXPECT_FALSE(contexte.VerifierEmplacementBase || contexte.VerifierArchiveSauvegarde);
    EXPECT_EQ(int(TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur), 4);
    EXPECT_EQ(int(TypeModeDeconnexionApplicatif::MDA_EchangeRoutesImpossible), 15);
}

} // namespace
