#include "transport/client/ClientServeur.h"

#include "transport/invocation/InvocateursMultiples.h"
#include "transport/client/PatienceInterlocuteur.h"
#include "transport/login/CommandesLogin.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Classes.h"

#include "ApplicationEssai.h"
#include "support/InformationApplicationEssai.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool Attendre(const std::function<bool()>& ACondition, int AMillisecondes = 5000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!ACondition() && chrono.elapsed() < AMillisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return ACondition();
}

void Tourner(int AMillisecondes)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < AMillisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// What the orders of the tests did, in execution order.
QStringList& Executions()
{
    static QStringList executions;
    return executions;
}

// An order that records its text when it runs.
class TOrdreEssai : public TOrdreReseau
{
    CV_CLASSE(TOrdreEssai, TOrdreReseau)

    TOrdreEssai() = default;
    explicit TOrdreEssai(const QString& ATexte) : FTexte(ATexte) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        TOrdreReseau::Serialiser(AFormateur, AFormat);
        AFormateur->GetMethodesParametrees()->Ecrire(FTexte);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        TOrdreReseau::Deserialiser(AFormateur, AFormat);
        AFormateur->GetMethodesParametrees()->Lire(FTexte);
    }
    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange&) override
    {
        if (!ACible || !ACible->GetGestionnaireEvenements())
            throw Exception(QStringLiteral("sans cible"));
        if (FTexte == QStringLiteral("échec"))
            throw Exception(QStringLiteral("échec voulu"));
        Executions().append(FTexte);
    }

private:
    QString FTexte;
};

// A serialisable object that is no order: a peer may name it, it must not be
// rebuilt.
class TPasUnOrdre : public TObjetSerialisable
{
    CV_CLASSE(TPasUnOrdre, TObjetSerialisable)

    TPasUnOrdre() : TObjetSerialisable(TLiberation::ALaDerniereReference) { ++Creations; }

    static inline int Creations = 0;
};

void DeclarerClasses()
{
    static const bool declarees = [] {
        TObjetSerialisable::DeclarerMetaInfoClasse<TOrdreEssai>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TPasUnOrdre>();
        return true;
    }();
    (void)declarees;
}

QByteArray OctetsOrdre(const QString& ATexte)
{
    TOrdreEssai* ordre = Nouveau<TOrdreEssai>(ATexte);
    const Ref<IOrdreReseau> tenu(ordre);
    return OrdresSerialises::Ecrire(ordre);
}

// Exposes what the owner of a client reaches through its handlers.
class TClientDonneesEssai : public TCvClientDonnees
{
    CV_CLASSE(TClientDonneesEssai, TCvClientDonnees)

    TClientDonneesEssai() = default;

    bool HostServeur(TEnvoiHostServeur* AHost)
    {
        return TraiterHostServeur(Client(), IdentConnexionDirecte(), TypeAdresseDistante(), AHost);
    }
    void RemplirHost(TEnvoiHostClient* AHost) { RemplirInfosHostClient(Client(), 0, AHost); }
    void Recevoir(const TypeInfosEchange& AInfos, Integer AAutorisations, QByteArray AOctets)
    {
        TraiterOrdreRecu(Client(), TypeAdresseDistante(), AInfos, AAutorisations, AOctets);
    }

    // The station of a socket cannot be told.
    bool InfosPosteEnErreur = false;

protected:
    void GetInfosPoste(QTcpSocket* ASocket, Integer& AIdent, QString& ANomPoste) override
    {
        if (InfosPosteEnErreur)
            throw Exception(QStringLiteral("poste inconnu"));
        TCvClientDonnees::GetInfosPoste(ASocket, AIdent, ANomPoste);
    }
};

// The hub's side of the orders it receives: they run against the hub, with
// the session key of the test for the switch to enciphered reception.
class TCibleHub : public TObjetInterfacable, public virtual ICibleOrdreReseau
{
    CV_CLASSE(TCibleHub, TObjetInterfacable)
    CV_INTERFACES(TCibleHub, ICibleOrdreReseau)

    TCibleHub(TCommunicationTcpServeur* AHub, const QString& ACle)
        : TObjetInterfacable(TLiberation::ParLeProprietaire), FHub(AHub), FCle(ACle),
          FGestionnaire(Nouveau<TGestionnaireInvocateursMultiples>())
    {
    }
    ~TCibleHub() override { Liberer(FGestionnaire); }
    TCibleHub(const TCibleHub&) = delete;
    TCibleHub& operator=(const TCibleHub&) = delete;

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return FGestionnaire; }
    void ChiffrerReception(Integer AIdentConnexion) override
    {
        ReceptionsChiffrees.append(AIdentConnexion);
        FHub->ChiffrerReception(AIdentConnexion, FCle);
    }
    void Recevoir(TObject*, const TypeAdresseDistante&, const TypeInfosEchange& AInfos, Integer, QByteArray& AOctets)
    {
        try {
            OrdresSerialises::Lire(AOctets)->Executer(this, AInfos);
        } catch (...) {
            Erreurs.append(AInfos.IdentConnexion);
        }
    }

    QList<Integer> ReceptionsChiffrees;
    QList<Integer> Erreurs;

private:
    TCommunicationTcpServeur* FHub;
    QString FCle;
    TGestionnaireInvocateursMultiples* FGestionnaire;
};

// What subscribers of the client's events saw.
struct TTemoinClient
{
    QList<bool> Connexions;
    QList<TypeIdentsConnexion> Pretes;
    QList<TypeCauseIncompatibiliteApplication> Incompatibles;
    QList<TypeCompatibiliteApplications> MisesAJour;
    QStringList Activations;

    void Connexion(bool AActive, Integer, Integer) { Connexions.append(AActive); }
    void Prete(const TypeIdentsConnexion& AIdents) { Pretes.append(AIdents); }
    void Incompatible(TEnvoiHostServeur*, TypeCauseIncompatibiliteApplication ACause) { Incompatibles.append(ACause); }
    void MettreAJour(TEnvoiHostServeur*, TypeCompatibiliteApplications ACompatibilite, bool&)
    {
        MisesAJour.append(ACompatibilite);
    }
    void Activation(TypeGenreChangementActivation AMoment, bool AAvant, bool AApres)
    {
        Activations.append(QStringLiteral("%1 %2 %3").arg(NomValeur(AMoment)).arg(AAvant).arg(AApres));
    }
    void ActivationTcp(bool AActif) { Activations.append(QStringLiteral("tcp %1").arg(AActif)); }
    void Abonner(TGestionnaireInvocateursMultiples* AGestionnaire)
    {
        AGestionnaire->GetInvocateur<TEvenementChangementActivation>()->Abonner(
            TEvenementChangementActivation::De<&TTemoinClient::Activation>(this));
        AGestionnaire->GetInvocateur<TEvenementChangementActivationTcp>()->Abonner(
            TEvenementChangementActivationTcp::De<&TTemoinClient::ActivationTcp>(this));
        AGestionnaire->GetInvocateur<TEvenementConnexionServeur>()->Abonner(
            TEvenementConnexionServeur::De<&TTemoinClient::Connexion>(this));
        AGestionnaire->GetInvocateur<TEvenementCommunicationTcpPrete>()->Abonner(
            TEvenementCommunicationTcpPrete::De<&TTemoinClient::Prete>(this));
        AGestionnaire->GetInvocateur<TEvenementVersionServeurIncompatible>()->Abonner(
            TEvenementVersionServeurIncompatible::De<&TTemoinClient::Incompatible>(this));
        AGestionnaire->GetInvocateur<TEvenementMettreAJour>()->Abonner(
            TEvenementMettreAJour::De<&TTemoinClient::MettreAJour>(this));
    }
};

// ---------------------------------------------------------------------------

class ClientDonneesBoucleLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclarerClasses();
        Executions().clear();
        FHub = Nouveau<TCommunicationTcpServeur>();
        FHub->AdresseLocal = QStringLiteral("127.0.0.1");
        FHub->GenreProduit = TypeProduitCalvernSystems::PCV_OB;
        ASSERT_TRUE(FHub->Activer(true));

        FClient = Nouveau<TClientDonneesEssai>();
        FClient->SetGenreProduit(TypeProduitCalvernSystems::PCV_OB);
        FTemoin.Abonner(FClient->GetGestionnaireEvenements());
        FClient->Connecter(QStringLiteral("127.0.0.1"), QString::number(FHub->PortEcoute()));
        ASSERT_TRUE(Attendre([&] { return !FTemoin.Pretes.isEmpty() && FHub->Connexions().size() == 1; }));
        FIdent = FClient->IdentConnexionDirecte();
    }
    void TearDown() override
    {
        Liberer(FClient);
        Liberer(FHub);
        Tourner(20);
    }

    void EnvoyerAuClient(const QString& ATexte, Integer AAutorisations)
    {
        QByteArray octets = OctetsOrdre(ATexte);
        FHub->EnvoyerOrdreReseau(TCommunicationTcpServeur::AuClient(FIdent), AAutorisations, octets);
    }

    TTemoinClient FTemoin;
    TCommunicationTcpServeur* FHub = nullptr;
    TClientDonneesEssai* FClient = nullptr;
    Integer FIdent = 0;
};

TEST_F(ClientDonneesBoucleLocale, ConnectionReachesTheSubscribersWithItsIdentifiers)
{
    EXPECT_EQ(FTemoin.Activations, (QStringList{"ECA_Pre 0 1", "tcp 1", "ECA_Post 0 1"}));
    ASSERT_EQ(FTemoin.Connexions, QList<bool>{true});
    ASSERT_EQ(FTemoin.Pretes.size(), 1);
    EXPECT_EQ(FTemoin.Pretes[0].Direct, FHub->Connexions().first());
    EXPECT_TRUE(FClient->EstActif(TypeDefinitionProtocole::TCP));
    EXPECT_FALSE(FClient->EstActif(TypeDefinitionProtocole::UDP));
    // The server's announcement was accepted: same product, same (unknown)
    // version.
    ASSERT_TRUE(Attendre([&] { return FClient->GetIdentServeurDonnees() == Integer(FHub->IdentServeurDonnees); }));
    EXPECT_TRUE(FTemoin.Incompatibles.isEmpty());

    FTemoin.Activations.clear();
    FClient->Deconnecter();
    EXPECT_FALSE(FClient->EstActifUnProtocole());
    EXPECT_EQ(FTemoin.Activations, (QStringList{"ECA_Pre 1 0", "tcp 0", "ECA_Post 1 0"}));
    EXPECT_EQ(FTemoin.Connexions.last(), false);
}

// Orders that modify the base wait while base updates are locked; the others
// run at once. At the unlock they run in arrival order, or are dropped.
TEST_F(ClientDonneesBoucleLocale, ModificationOrdersAreHeldWhileLockedThenReplayedOrDropped)
{
    for (const bool rejouer : {true, false}) {
        SCOPED_TRACE(rejouer ? "replayed" : "dropped");
        Executions().clear();
        FClient->VerrouillerMaJBase();
        EnvoyerAuClient(QStringLiteral("modif 1"), AUTORISATION_MODIFICATION_BASE);
        EnvoyerAuClient(QStringLiteral("échec"), AUTORISATION_MODIFICATION_BASE | 0x8000);
        EnvoyerAuClient(QStringLiteral("lecture"), 0);
        EnvoyerAuClient(QStringLiteral("modif 2"), AUTORISATION_MODIFICATION_BASE);
        ASSERT_TRUE(Attendre([&] { return FClient->NombreCommandesRetenues() == 3 && Executions().size() == 1; }));
        EXPECT_EQ(Executions(), QStringList{QStringLiteral("lecture")});

        if (rejouer)
            FClient->DeverrouillerMaJBase();
        else
            FClient->Client()->DeverrouillerMaJBase(false);
        EXPECT_FALSE(FClient->GetMaJBaseVerrouillee());
        EXPECT_EQ(FClient->NombreCommandesRetenues(), 0);
        // The failing order is dropped without stopping the next one.
        const QStringList attendu = rejouer ? QStringList{QStringLiteral("lecture"), QStringLiteral("modif 1"),
                                                          QStringLiteral("modif 2")}
                                            : QStringList{QStringLiteral("lecture")};
        EXPECT_EQ(Executions(), attendu);

        // Unlocked, a modification runs at once.
        EnvoyerAuClient(QStringLiteral("après"), AUTORISATION_MODIFICATION_BASE);
        ASSERT_TRUE(Attendre([&] { return Executions().size() == attendu.size() + 1; }));
        EXPECT_EQ(Executions().last(), "après");
    }
}

TEST_F(ClientDonneesBoucleLocale, ALostConnectionDropsTheHeldOrders)
{
    FClient->VerrouillerMaJBase();
    EnvoyerAuClient(QStringLiteral("modif"), AUTORISATION_MODIFICATION_BASE);
    ASSERT_TRUE(Attendre([&] { return FClient->NombreCommandesRetenues() == 1; }));
    FHub->ClientNumeroDeconnecte(FIdent);
    ASSERT_TRUE(Attendre([&] { return FTemoin.Connexions.size() == 2; }));
    EXPECT_EQ(FTemoin.Connexions.last(), false);
    EXPECT_FALSE(FClient->GetMaJBaseVerrouillee());
    EXPECT_EQ(FClient->NombreCommandesRetenues(), 0);
    Tourner(50);
    EXPECT_TRUE(Executions().isEmpty());
}

// The client tells the server before it enciphers what it sends: the order
// goes out as before, the server switches its reception, and the next order
// crosses enciphered.
TEST_F(ClientDonneesBoucleLocale, EncipheredEmissionIsAnnouncedToTheServerFirst)
{
    const QString cle = QStringLiteral("clé de session");
    TCibleHub cible(FHub, cle);
    FHub->ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TCibleHub::Recevoir>(&cible);
    QStringList traces;
    FClient->SetTraceFormatEchanges([&](const QString& ALigne) { traces.append(ALigne); });
    FClient->SetCleChiffrement(cle);
    FClient->SignalerEtChiffrerEmission(FIdent);
    const QString annonce = QStringLiteral("Signalement au Serveur du passage en mode chiffré de l'émission");
    const QString passage = QStringLiteral("Passage en mode chiffré de l'émission");
    ASSERT_TRUE(traces.contains(annonce) && traces.contains(passage));
    EXPECT_LT(traces.indexOf(annonce), traces.indexOf(passage));
    TypeInfosFluxDonnees flux = FClient->Client()->InfosFluxDonnees();
    EXPECT_EQ(FormatDe(flux, TypeSensCommunication::SC_Emission).Genre, TypeGenreFormatDonnees::GFD_Cryptees);

    ASSERT_TRUE(Attendre([&] { return !cible.ReceptionsChiffrees.isEmpty(); }));
    EXPECT_EQ(cible.ReceptionsChiffrees, QList<Integer>{FIdent});

    TOrdreEssai* ordre = Nouveau<TOrdreEssai>(QStringLiteral("chiffré"));
    const Ref<IOrdreReseau> tenu(ordre);
    FClient->EnvoyerOrdre(ordre, FClient->Client()->DuClient(0), TypeDefinitionProtocole::TCP, 0);
    // A frame the hub could not decipher would close the connection.
    ASSERT_TRUE(Attendre([&] { return !Executions().isEmpty(); }));
    EXPECT_EQ(Executions(), QStringList{QStringLiteral("chiffré")});
    EXPECT_EQ(FHub->Connexions().size(), 1);
    EXPECT_TRUE(cible.Erreurs.isEmpty());
    FHub->ExecuterOrdreReseau = {};
}

// ---------------------------------------------------------------------------

TEST(OrdresSerialises, OnlyDeclaredOrderClassesAreRebuilt)
{
    DeclarerClasses();
    const Ref<IOrdreReseau> relu = OrdresSerialises::Lire(OctetsOrdre(QStringLiteral("aller-retour")));
    ASSERT_TRUE(relu);
    Executions().clear();
    TClientDonneesEssai client;
    relu->Executer(&client, TypeInfosEchange());
    EXPECT_EQ(Executions(), QStringList{QStringLiteral("aller-retour")});

    // A serialisable class that is no order is refused before it is made.
    TPasUnOrdre* autre = Nouveau<TPasUnOrdre>();
    const Ref<IInterface> tenu(static_cast<IFSTout*>(autre));
    TMemoryStream flux;
    {
        Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        f->EcrireObjet(autre, TFSTout::Format());
    }
    const QByteArray octets(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
    const int creations = TPasUnOrdre::Creations;
    EXPECT_ANY_THROW(OrdresSerialises::Lire(octets));
    EXPECT_EQ(TPasUnOrdre::Creations, creations);

    // Cut or empty bytes.
    const QByteArray ordre = OctetsOrdre(QStringLiteral("coupé"));
    EXPECT_ANY_THROW(OrdresSerialises::Lire(ordre.left(ordre.size() - 3)));
    EXPECT_ANY_THROW(OrdresSerialises::Lire(QByteArray()));
}

// Which received orders a client runs, by kind of address.
TEST(ClientDonnees, OrdersAddressedToOthersAreNotRun)
{
    DeclarerClasses();
    TClientDonneesEssai client; // not connected: no direct identifier yet
    struct TCas
    {
        TypeInfosEchange Infos;
        bool Execute;
    };
    const TCas cas[] = {
        {{0, TypeGenreEchange::GE_Unique}, true},
        {{7, TypeGenreEchange::GE_Unique}, true}, // before identification, anything unique
        {{0, TypeGenreEchange::GE_TousConnectesSauf}, false}, // excludes our (null) identifier
        {{7, TypeGenreEchange::GE_TousLoguesSauf}, true},
        {{0, TypeGenreEchange::GE_TousLogues}, true},
        {{0, TypeGenreEchange::GE_TousPointNetLoguesEnService}, true},
        {{0, TypeGenreEchange::GE_Diffusion}, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Infos.Genre));
        Executions().clear();
        client.Recevoir(c.Infos, 0, OctetsOrdre(QStringLiteral("x")));
        EXPECT_EQ(Executions().size(), c.Execute ? 1 : 0);
    }
    // Bytes that are no order are dropped, never raised.
    Executions().clear();
    EXPECT_NO_THROW(client.Recevoir({0, TypeGenreEchange::GE_TousConnectes}, 0, QByteArray("\x01\x02", 2)));
    EXPECT_TRUE(Executions().isEmpty());
}

// The server's announcement against the application's version and product.
TEST(ClientDonnees, ServerAnnouncementCompatibility)
{
    const TInformationApplicationInstallee infos(VersionDe({2, 3, 1, 9}));
    struct TCas
    {
        TypeProduitCalvernSystems Produit;
        TypeVersion Version;
        TypeCompatibiliteApplications Attendu;
        bool Accepte;
    };
    const TCas cas[] = {
        {TypeProduitCalvernSystems::PCV_OB, VersionDe({2, 3, 1, 9}), TypeCompatibiliteApplications::CA_MiseAJourInutile, true},
        {TypeProduitCalvernSystems::PCV_OB, VersionDe({2, 3, 1, 7}), TypeCompatibiliteApplications::CA_MiseAJourPossible, true},
        {TypeProduitCalvernSystems::PCV_OB, VersionDe({2, 4, 0, 0}), TypeCompatibiliteApplications::CA_MiseAJourObligatoire, false},
        {TypeProduitCalvernSystems::PCV_KRT, VersionDe({2, 3, 1, 9}),
         TypeCompatibiliteApplications::CA_ApplicationsIncompatibles, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version).toStdString());
        TClientDonneesEssai client;
        client.SetGenreProduit(TypeProduitCalvernSystems::PCV_OB);
        TTemoinClient temoin;
        temoin.Abonner(client.GetGestionnaireEvenements());
        TEnvoiHostServeur host;
        host.GenreProduit = c.Produit;
        host.Version = c.Version;
        host.IdentServeurDonnees = 5;
        TypeCauseIncompatibiliteApplication cause{};
        EXPECT_EQ(client.CompatibiliteHostServeur(&host, cause), c.Attendu);
        EXPECT_EQ(client.HostServeur(&host), c.Accepte);
        EXPECT_EQ(client.GetIdentServeurDonnees(), 5);
        EXPECT_EQ(temoin.Incompatibles.size(), c.Accepte ? 0 : 1);
        // No update is offered for another product.
        EXPECT_EQ(temoin.MisesAJour.size(),
                  c.Attendu == TypeCompatibiliteApplications::CA_ApplicationsIncompatibles ? 0 : 1);
        EXPECT_EQ(client.VersionServeur(), c.Accepte ? VersionTronquee(c.Version, 4) : TypeVersion());
    }
}

TEST(ClientDonnees, ClientAnnouncementCarriesTheApplicationAndTheSession)
{
    const TInformationApplicationInstallee infos(VersionDe({7, 5, 0, 3}));
    struct TCas
    {
        const char* Domaine;
        const char* Utilisateur;
        const char* Attendu;
    };
    const TCas cas[] = {{"ECOLE", "marie", "ECOLE/marie"}, {nullptr, nullptr, "/"}};
    const QByteArray user = qgetenv("USER");
    ::unsetenv("USER");
    for (const TCas& c : cas) {
        c.Domaine ? ::setenv("USERDOMAIN", c.Domaine, 1) : ::unsetenv("USERDOMAIN");
        c.Utilisateur ? ::setenv("USERNAME", c.Utilisateur, 1) : ::unsetenv("USERNAME");
        TClientDonneesEssai client;
        client.SetGenreProduit(TypeProduitCalvernSystems::PCV_OB);
        client.SetNomApplication(QStringLiteral("Client"));
        TEnvoiHostClient host;
        client.RemplirHost(&host);
        EXPECT_EQ(host.IdSession, c.Attendu);
        EXPECT_EQ(host.GenreProduit, TypeProduitCalvernSystems::PCV_OB);
        EXPECT_EQ(host.GenreApplication, TypeGenreApplicationCalvern::GAC_Client);
        EXPECT_EQ(host.Version, VersionDe({7, 5, 0, 3}));
        EXPECT_EQ(host.StrVersion, "v7.5.0.3");
        EXPECT_EQ(host.PaysDeDistribution, TypePaysDistribution::BELGIQUE);
        EXPECT_FALSE(host.Host.isEmpty());
    }
    ::unsetenv("USERDOMAIN");
    ::unsetenv("USERNAME");
    if (!user.isNull())
        ::setenv("USER", user.constData(), 1);

    // A received announcement without a version text gets the application's
    // text of its version.
    TEnvoiHostServeur serveur;
    serveur.GenreProduit = TypeProduitCalvernSystems::PCV_OB;
    serveur.GenreApplication = TypeGenreApplicationCalvern::GAC_ServeurDonnees;
    serveur.Version = VersionDe({1, 2});
    serveur.NomFichier = serveur.Host = serveur.IdentifiantBase = QStringLiteral("x");
    TEnvoiHostServeur relu;
    ASSERT_TRUE(relu.Deserialiser(serveur.Serialiser(TypeVersionHostServeur::VHS_HostServeur)));
    EXPECT_EQ(relu.StrVersion, "PCV_OB GAC_ServeurDonnees v1.2");
}

TEST(ClientDonnees, ActivationVetoUndoesItselfAndAnEmptySetStopsBeforeTheSocket)
{
    struct TVeto
    {
        void Refuser(const TypeContexteActivation&) { throw Exception(QStringLiteral("refusé")); }
    } veto;
    TClientDonneesEssai client;
    client.SetAdresse(QStringLiteral("127.0.0.1"));
    client.SetPort(QStringLiteral("9"));
    // No client has a datagram side: an empty set stops there, after the
    // before-event and without the after-event.
    TTemoinClient temoin;
    temoin.Abonner(client.GetGestionnaireEvenements());
    client.Activer(TypeContexteActivation(), false);
    EXPECT_FALSE(client.EstActifUnProtocole());
    EXPECT_EQ(temoin.Activations, QStringList{"ECA_Pre 0 1"});

    client.GetGestionnaireEvenements()->GetInvocateur<TEvenementQueryActivation>()->Abonner(
        TEvenementQueryActivation::De<&TVeto::Refuser>(&veto));
    EXPECT_ANY_THROW(client.Activer(TypeContexteActivation::CreateClient(TypeDefinitionProtocole::TCP), false));
    EXPECT_FALSE(client.EstActif(TypeDefinitionProtocole::TCP));
}

// A refused connection reaches the subscribers as a connect error; the
// client ends inactive and raises nothing.
// The event names the peer's address and its station (none for a client);
// a station that cannot be told is "???" at no address. An owner's handler
// is given the socket and decides.
TEST(ClientDonnees, ARefusedConnectionIsASocketErrorEvent)
{
    struct TErreur
    {
        TErrorEvent Evenement;
        Integer Poste;
        QString Adresse;
        QString Nom;
    };
    struct TErreurs
    {
        QList<TErreur> Vues;
        QList<QTcpSocket*> Sockets;
        void Erreur(TErrorEvent AEvenement, Integer, Integer APoste, const QString& AAdresse, const QString& ANom)
        {
            Vues.append({AEvenement, APoste, AAdresse, ANom});
        }
        void Decider(TObject*, QTcpSocket* ASocket, TErrorEvent, Integer& ACode)
        {
            Sockets.append(ASocket);
            ACode = 0;
        }
    };
    // A port that was just free.
    TCommunicationTcpServeur* libre = Nouveau<TCommunicationTcpServeur>();
    libre->AdresseLocal = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(libre->Activer(true));
    const QString port = QString::number(libre->PortEcoute());
    Liberer(libre);

    struct TCas
    {
        bool PosteEnErreur;
        bool AvecGestionnaire;
        QString Adresse;
        QString Nom;
    };
    const TCas cas[] = {
        {false, false, QStringLiteral("127.0.0.1"), QString()},
        {true, false, QString(), QStringLiteral("???")},
        {false, true, QStringLiteral("127.0.0.1"), QString()},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom.toStdString() + (c.AvecGestionnaire ? " handler" : ""));
        TErreurs erreurs;
        TClientDonneesEssai client;
        client.InfosPosteEnErreur = c.PosteEnErreur;
        if (c.AvecGestionnaire)
            client.SurErreurSocketTcp = TSurErreurSocketTcp::De<&TErreurs::Decider>(&erreurs);
        client.GetGestionnaireEvenements()->GetInvocateur<TEvenementErreurSocketTCP>()->Abonner(
            TEvenementErreurSocketTCP::De<&TErreurs::Erreur>(&erreurs));
        EXPECT_NO_THROW(client.Connecter(QStringLiteral("127.0.0.1"), port));
        // Without a handler the connection closes; with one, the handler
        // decides (here: nothing).
        ASSERT_TRUE(Attendre([&] { return !erreurs.Vues.isEmpty() && client.EstActifUnProtocole() == c.AvecGestionnaire; }));
        EXPECT_EQ(erreurs.Vues.first().Evenement, TErrorEvent::eeConnect);
        EXPECT_EQ(erreurs.Vues.first().Poste, 0);
        EXPECT_EQ(erreurs.Vues.first().Adresse, c.Adresse);
        EXPECT_EQ(erreurs.Vues.first().Nom, c.Nom);
        if (c.AvecGestionnaire) {
            ASSERT_FALSE(erreurs.Sockets.isEmpty());
            EXPECT_NE(erreurs.Sockets.first(), nullptr);
        }
    }
}

// The patience indicator of the calls is the owner's, when it gives one.
TEST(ClientDonnees, PatienceIndicatorComesFromTheOwner)
{
    struct TProprietaire
    {
        Ref<IGestionAttenteMaxInterlocuteur> Indicateur;
        void Fournir(TObject*, Ref<IGestionAttenteMaxInterlocuteur>& AIndicateur) { AIndicateur = Indicateur; }
    } proprietaire;
    TClientDonneesEssai client;
    EXPECT_FALSE(client.PossedeIndicateurPatience());
    EXPECT_FALSE(client.GetIndicateurPatience());

    proprietaire.Indicateur = NouveauRef<IGestionAttenteMaxInterlocuteur, TPatienceInterlocuteur>(false);
    client.SurFournirIndicateurPatience = TSurFournirIndicateurPatience::De<&TProprietaire::Fournir>(&proprietaire);
    EXPECT_TRUE(client.PossedeIndicateurPatience());
    EXPECT_EQ(client.GetIndicateurPatience().Identite(), proprietaire.Indicateur.Identite());
}

} // namespace
