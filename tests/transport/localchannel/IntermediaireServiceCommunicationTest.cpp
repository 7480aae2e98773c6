#include "transport/localchannel/Encapsulation.h"
#include "transport/localchannel/IntermediaireServiceCommunication.h"
#include "transport/localchannel/MessagesServiceCommunication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTemporaryDir>

using namespace MessagesServiceCommunication;

namespace {

const TGUID cCleParDefaut = GuidDe("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

bool Attendre(const std::function<bool()>& ACondition, int AMillisecondes = 5000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!ACondition() && chrono.elapsed() < AMillisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return ACondition();
}

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneInterlocuteur
{
    CV_CLASSE(TAbonneEssai, TObjetInterfacable)
    CV_INTERFACES(TAbonneEssai, IAbonneInterlocuteur)

    TAbonneEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QStringList Erreurs;

    void SurConnexion(const Ref<IInterlocuteur>&) override {}
    void SurDeconnexion(const Ref<IInterlocuteur>&) override {}
    void SurAjoutIdentifiantImage(const TGUID&) override {}
    void SurSuppressionIdentifiantImage(const TGUID&) override {}
    void SurTrace(const QString&) override {}
    void SurErreur(const Ref<IInterlocuteur>&, const QString& AMessage) override { Erreurs.append(AMessage); }
};

class IntermediaireServiceCommunication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char nom[] = "tests";
        static char* argv[] = {nom, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        FChemin = FDossier.filePath(QStringLiteral("maj"));
        ASSERT_TRUE(FServeur.listen(FChemin));
        QObject::connect(&FServeur, &QLocalServer::newConnection, [this] {
            FPair = FServeur.nextPendingConnection();
            if (FFermerAussitot) {
                FPair->close();
                return;
            }
            QObject::connect(FPair, &QLocalSocket::readyRead, [this] {
                FAccumules += FPair->readAll();
                Encapsulation::Extraire(FAccumules, FMessages);
            });
        });
        FConnecteur = NouveauRef<IConnecteurServiceCommunication, TConnecteurServiceCommunication>(
            FChemin, 3, Ref<IFabriqueInvocateursInterlocuteurs>(), TGUID::Nouveau(), cCleParDefaut);
        FInterlocuteur = NouveauRef<IInterlocuteur, TInterlocuteurServiceCommunication>(4096, FConnecteur, false);
        FAbonne = NouveauRef<IAbonneInterlocuteur, TAbonneEssai>();
        FInterlocuteur->GetAbonnes()->Abonner(FAbonne);
    }
    void TearDown() override
    {
        FConnecteur->Connecter(false);
        FInterlocuteur->GetAbonnes()->Desabonner(FAbonne);
        // Its route to itself holds it until it disconnects.
        FInterlocuteur->SetConnecte(false);
        FInterlocuteur = nullptr;
        FConnecteur = nullptr;
    }

    TInterlocuteurServiceCommunication* Interlocuteur()
    {
        return static_cast<TInterlocuteurServiceCommunication*>(ObjetDe(FInterlocuteur.Get()));
    }
    QStringList Erreurs() { return static_cast<TAbonneEssai*>(ObjetDe(FAbonne.Get()))->Erreurs; }
    bool Route(const TGUID& AId)
    {
        for (const auto& i : FInterlocuteur->InterlocuteursConnectes(nullptr))
            if (i.Identifiant == AId)
                return true;
        return false;
    }

    QTemporaryDir FDossier;
    QString FChemin;
    QLocalServer FServeur;
    QLocalSocket* FPair = nullptr;
    bool FFermerAussitot = false;
    QByteArray FAccumules;
    QList<QByteArray> FMessages;
    Ref<IConnecteurServiceCommunication> FConnecteur;
    Ref<IInterlocuteur> FInterlocuteur;
    Ref<IAbonneInterlocuteur> FAbonne;
};

TEST_F(IntermediaireServiceCommunication, Format3AnnouncesTheOtherProcessAndSendsRequests)
{
    FConnecteur->Connecter(true);
    ASSERT_TRUE(Attendre([&] { return Interlocuteur()->Intermediaires().size() == 1; }));
    auto* intermediaire =
        static_cast<TIntermediaireServiceCommunication*>(ObjetDe(Interlocuteur()->Intermediaires().first().Get()));
    const TGUID distant = intermediaire->IdDistant();
    // The announcement never reaches the socket and comes back as a route.
    ASSERT_TRUE(Attendre([&] { return Route(distant); }));

    const QByteArray requete = EcrireDonneesRequete(TGUID::Nouveau(), 5, "params", "annexe");
    const TGUID source = FInterlocuteur->GetIdentifiant();
    intermediaire->Transmettre(nullptr, source, distant, 12, GenreMessage::Requete | GenreMessage::Routage, requete);
    ASSERT_TRUE(Attendre([&] { return FMessages.size() == 1; }));
    const TypeMessage message = Lire(FMessages.first(), 3);
    EXPECT_EQ(message.Genre, Cardinal(GenreMessage::Requete | GenreMessage::Routage));
    EXPECT_EQ(message.Numero, 12u);
    EXPECT_EQ(message.Marqueur, 0);
    // The other end holds the same default key.
    Ref<IConnecteurServiceCommunication> service = NouveauRef<IConnecteurServiceCommunication, TConnecteurServiceCommunication>(
        QStringLiteral("/nulle/part"), 3, Ref<IFabriqueInvocateursInterlocuteurs>(), TGUID::Nouveau(), cCleParDefaut);
    const QByteArray corps = service->Dechiffrer(message.Charge, message.Genre);
    EXPECT_EQ(corps, CorpsRequete3(requete));

    // A withdrawal goes nowhere; a kind with no known bit is refused.
    intermediaire->Transmettre(nullptr, source, distant, 13, GenreMessage::Retrait, QByteArray());
    EXPECT_THROW(intermediaire->Transmettre(nullptr, source, distant, 14, GenreMessage::Multidiffusion, "x"), Exception);
    Attendre([] { return false; }, 50);
    EXPECT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(Erreurs().isEmpty());
}

TEST_F(IntermediaireServiceCommunication, APeerThatClosesAtOnceIsAReportedRejection)
{
    FFermerAussitot = true;
    FConnecteur->Connecter(true);
    ASSERT_TRUE(Attendre([&] { return !FConnecteur->EstConnecte(); }));
    ASSERT_TRUE(Attendre([&] { return !Erreurs().isEmpty(); }));
    EXPECT_EQ(Erreurs(), QStringList{QStringLiteral(
                             "Le processus distant a rejeté la connexion (le canal de communication a été ouvert et fermé aussitôt).")});
    EXPECT_TRUE(Interlocuteur()->Intermediaires().isEmpty());
    // No route is left but the interlocutor's own.
    for (const auto& i : FInterlocuteur->InterlocuteursConnectes(nullptr))
        EXPECT_EQ(i.Identifiant, FInterlocuteur->GetIdentifiant());
}

TEST_F(IntermediaireServiceCommunication, ABadMessageClosesTheChannelAndWithdrawsTheRoutes)
{
    FConnecteur->Connecter(true);
    ASSERT_TRUE(Attendre([&] { return Interlocuteur()->Intermediaires().size() == 1; }));
    const Ref<IIntermediaire> intermediaire = Interlocuteur()->Intermediaires().first();
    const TGUID distant = static_cast<TIntermediaireServiceCommunication*>(ObjetDe(intermediaire.Get()))->IdDistant();
    ASSERT_TRUE(Attendre([&] { return Route(distant); }));
    TypeMessage faux;
    faux.Version = 3;
    faux.Charge = "abc";
    FPair->write(Encapsulation::Encapsuler(Ecrire(faux) + "trop"));
    ASSERT_TRUE(Attendre([&] { return !FConnecteur->EstConnecte(); }));
    EXPECT_FALSE(Route(distant));
    EXPECT_TRUE(Interlocuteur()->Intermediaires().isEmpty());
    // Closed: only withdrawals pass, silently.
    intermediaire->Transmettre(nullptr, TGUID(), distant, 1, GenreMessage::Retrait, QByteArray());
    try {
        intermediaire->Transmettre(nullptr, TGUID(), distant, 1, GenreMessage::Requete, "x");
        ADD_FAILURE() << "sent on a closed channel";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Le canal de communication a été fermé.");
    }
}

// A reflected message never reaches the socket: it comes back later, in
// order with the channel's events, from its destination to its source.
TEST_F(IntermediaireServiceCommunication, AReflectedMessageComesBackFromItsDestination)
{
    FConnecteur->Connecter(true);
    ASSERT_TRUE(Attendre([&] { return Interlocuteur()->Intermediaires().size() == 1; }));
    const Ref<IIntermediaire> intermediaire = Interlocuteur()->Intermediaires().first();
    const TGUID distant = static_cast<TIntermediaireServiceCommunication*>(ObjetDe(intermediaire.Get()))->IdDistant();
    ASSERT_TRUE(Attendre([&] { return Route(distant); }));

    // An announcement of a new interlocutor, reflected: it reaches the
    // interlocutor as if the new one had announced itself.
    const TGUID nouveau = TGUID::Nouveau();
    TypeInfoInterlocuteursConnectesPortableEtDeclarant annonce;
    annonce.IdInterlocuteurDeclarant = nouveau;
    TypeInfoInterlocuteurConnectePortable entree;
    entree.Identifiant = nouveau;
    entree.IdCible = nouveau;
    entree.IdInterlocuteurOrig = nouveau;
    annonce.InfoConnectes.append(entree);
    intermediaire->Transmettre(nullptr, IdDestinationRoutage, nouveau, 21,
                               GenreMessage::Annonce | GenreMessage::Reflechie, EcrireInfoRoutage(annonce));
    EXPECT_FALSE(Route(nouveau)); // not inside the call
    ASSERT_TRUE(Attendre([&] { return Route(nouveau); }));
    Attendre([] { return false; }, 50);
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_TRUE(FConnecteur->EstConnecte());
    EXPECT_TRUE(Erreurs().isEmpty());
}

// A message whose kind holds bit 31 is written, then the channel closes.
TEST_F(IntermediaireServiceCommunication, BitThirtyOneClosesTheChannelOnceTheMessageIsWritten)
{
    FConnecteur->Connecter(true);
    ASSERT_TRUE(Attendre([&] { return Interlocuteur()->Intermediaires().size() == 1; }));
    const Ref<IIntermediaire> intermediaire = Interlocuteur()->Intermediaires().first();
    const TGUID distant = static_cast<TIntermediaireServiceCommunication*>(ObjetDe(intermediaire.Get()))->IdDistant();
    ASSERT_TRUE(Attendre([&] { return Route(distant); }));
    const Integer genre = Integer(0x80000000u) | GenreMessage::Requete | GenreMessage::Routage;
    const QByteArray requete = EcrireDonneesRequete(TGUID::Nouveau(), 2, "fin", QByteArray());
    intermediaire->Transmettre(nullptr, FInterlocuteur->GetIdentifiant(), distant, 30, genre, requete);
    ASSERT_TRUE(Attendre([&] { return !FConnecteur->EstConnecte(); }));
    ASSERT_TRUE(Attendre([&] { return FMessages.size() == 1; }));
    EXPECT_EQ(Lire(FMessages.first(), 3).Genre, Cardinal(genre));
    EXPECT_FALSE(Route(distant));
    EXPECT_TRUE(Interlocuteur()->Intermediaires().isEmpty());
    EXPECT_THROW(intermediaire->Transmettre(nullptr, TGUID(), distant, 31, GenreMessage::Requete, "x"), Exception);
}

} // namespace
