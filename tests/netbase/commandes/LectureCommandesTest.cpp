// The reader of received fluxes: batch events, nested fluxes, a batch
// stopped by a command that cannot be read, notifications replayed or
// skipped.

#include "BaseCommandes.h"

#include "transport/invocation/ProxiesServices.h"

namespace {

struct INotificationEssai : virtual IInterface
{
    CV_INTERFACE(INotificationEssai, IInterface, "{3E8A1F52-7C09-4B6D-9E21-A4F0C5D7B816}")
    virtual void Notifier(const QString& ATexte) = 0;
};
CV_OPERATIONS(INotificationEssai, CV_OP(Notifier, "ATexte"))

} // namespace

CV_RELAIS(INotificationEssai)
    CV_RELAYER(Notifier, 1)
CV_FIN_RELAIS

namespace {

class TAbonneLot : public TObjetInterfacable, public virtual IAbonneExecutionCommandesSurClient
{
    CV_CLASSE(TAbonneLot, TObjetInterfacable)
    CV_INTERFACES(TAbonneLot, IAbonneExecutionCommandesSurClient)

    TAbonneLot(QStringList* AJournal, bool ALever = false)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), Journal(AJournal), Lever(ALever)
    {
    }
    void SurAvantExecutionCommandes(bool AEstEmetteur) override
    {
        Journal->append(AEstEmetteur ? u"avant émetteur"_s : u"avant"_s);
        if (Lever)
            throw Exception(u"abonné en échec"_s);
    }
    void SurApresExecutionCommandes(bool AEstEmetteur) override
    {
        Journal->append(AEstEmetteur ? u"après émetteur"_s : u"après"_s);
        if (Lever)
            throw Exception(u"abonné en échec"_s);
    }

    QStringList* Journal;
    bool Lever;
};

class TAbonneNotification : public TObjetInterfacable, public virtual INotificationEssai
{
    CV_CLASSE(TAbonneNotification, TObjetInterfacable)
    CV_INTERFACES(TAbonneNotification, INotificationEssai)

    explicit TAbonneNotification(QStringList* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), Journal(AJournal) {}
    void Notifier(const QString& ATexte) override { Journal->append(u"notifié "_s + ATexte); }

    QStringList* Journal;
};

// A creation in the server's words.
QByteArray Creation(Base& AServeur, Cardinal AIdent, const QString& ANom)
{
    const Cardinal n = AServeur.Charger(AIdent, ANom, 0);
    TCommandeModificationArticleElementaire ma(AServeur.Net->Table(), 0, n);
    return TFluxCommandes::Section(&ma);
}

QByteArray CibleInconnue()
{
    return essai::Octets("03 00 00 00 43 4D 44  13 00 00 00  02 00 00 00 53 42  05 00 00 00 58 58 58 58 58  00 00 00 00");
}

struct Client
{
    Base B;
    QStringList Journal;
    Client()
    {
        B.Net->GestionnaireEvenements()->GetInvocateur<Ref<IAbonneExecutionCommandesSurClient>>()->Abonner(
            NouveauRef<IAbonneExecutionCommandesSurClient, TAbonneLot>(&Journal));
    }
};

TEST(LectureCommandes, ABatchIsFramedByItsEventsAndAppliedInOrder)
{
    Base serveur;
    Client client;
    const QByteArray flux = Creation(serveur, 10, u"A"_s) + Creation(serveur, 20, u"B"_s);
    client.B.Net->LireCommandes(flux, true);
    EXPECT_EQ(client.B.Noms(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(client.Journal, (QStringList{u"avant émetteur"_s, u"après émetteur"_s}));

    // Without any section: nothing applied, the two events all the same.
    client.Journal.clear();
    client.B.Net->LireCommandes(QByteArray("rien"), false);
    EXPECT_EQ(client.Journal, (QStringList{u"avant"_s, u"après"_s}));
}

TEST(LectureCommandes, TheThirdOfFiveFailingStopsTheBatch)
{
    Base serveur;
    Client client;
    const QByteArray flux = Creation(serveur, 10, u"A"_s) + Creation(serveur, 20, u"B"_s) + CibleInconnue() +
                            Creation(serveur, 30, u"C"_s) + Creation(serveur, 40, u"D"_s);
    EXPECT_THROW(client.B.Net->LireCommandes(flux, false), EReadError);
    EXPECT_EQ(client.B.Noms(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(client.Journal, (QStringList{u"avant"_s, u"après"_s}));
    // The reader is idle again: the next batch is read from its start.
    client.B.Net->LireCommandes(Creation(serveur, 50, u"E"_s), false);
    EXPECT_EQ(client.B.Noms(), (QStringList{u"A"_s, u"B"_s, u"E"_s}));
}

TEST(LectureCommandes, AFluxArrivingDuringABatchIsReadWhole)
{
    Base serveur;
    Client client;
    const QByteArray interne = Creation(serveur, 20, u"B"_s) + Creation(serveur, 30, u"C"_s);
    const QByteArray externe = Creation(serveur, 10, u"A"_s) + Creation(serveur, 40, u"D"_s);
    bool fait = false;
    auto reagir = [&](const TypeOperationXi& AOperation) {
        if (AOperation.Operation == TypeOperation::cNotifApresCreation && !fait) {
            fait = true;
            client.Journal << u"interne"_s;
            client.B.Net->LireCommandes(interne, false);
        }
    };
    struct TReaction : TObject
    {
        std::function<void(const TypeOperationXi&)> F;
        void Appeler(const TypeOperationXi& A) { F(A); }
    } reaction;
    reaction.F = reagir;
    client.B.Xi->Publisher()->AbonnerTable(TypeCallbackNotificationXi::De<&TReaction::Appeler>(&reaction), nullptr);
    client.B.Net->LireCommandes(externe, false);
    EXPECT_EQ(client.B.Noms(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    EXPECT_EQ(client.Journal, (QStringList{u"avant"_s, u"interne"_s, u"avant"_s, u"après"_s, u"après"_s}));
    client.B.Xi->Publisher()->DesabonnerTable(TypeCallbackNotificationXi::De<&TReaction::Appeler>(&reaction), nullptr);
}

TEST(LectureCommandes, SubscribersNeverDisturbTheBatch)
{
    Base serveur;
    Client client;
    client.B.Net->GestionnaireEvenements()->GetInvocateur<Ref<IAbonneExecutionCommandesSurClient>>()->Abonner(
        NouveauRef<IAbonneExecutionCommandesSurClient, TAbonneLot>(&client.Journal, true));
    client.B.Net->LireCommandes(Creation(serveur, 10, u"A"_s), false);
    EXPECT_EQ(client.B.Noms(), QStringList{u"A"_s});
}

// A received deletion is announced as the program's own deletions are,
// except while the base is being read, when it is part of the load.
TEST(LectureCommandes, AReceivedDeletionPublishesItsEvents)
{
    struct TJournalTable : TObject
    {
        QStringList Lignes;
        void Appeler(const TypeOperationXi& A)
        {
            QStringList numeros;
            for (Cardinal n : A.Numeros)
                numeros << QString::number(n);
            Lignes << NomValeur(A.Operation) + u':' + numeros.join(u',');
        }
    };
    struct Cas
    {
        const char* Nom;
        bool Lecture;
        TCardinalDynArray Idents;
        QStringList Evenements;
        QStringList Restants;
    };
    const Cas cas[] = {
        {"two of three", false, {30, 10},
         {u"cNotifAvantSuppression:30,10"_s, u"cNotifApresSuppression:30,10"_s}, {u"B"_s}},
        {"count 0", false, {}, {u"cNotifAvantSuppression:"_s, u"cNotifApresSuppression:"_s}, {u"A"_s, u"B"_s, u"C"_s}},
        {"while the base is read", true, {20}, {}, {u"A"_s, u"C"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Base serveur;
        serveur.Charger(10, u"A"_s, 0);
        serveur.Charger(20, u"B"_s, 0);
        serveur.Charger(30, u"C"_s, 0);
        Client client;
        client.B.Charger(10, u"A"_s, 0);
        client.B.Charger(20, u"B"_s, 0);
        client.B.Charger(30, u"C"_s, 0);
        TJournalTable journal;
        const auto rappel = TypeCallbackNotificationXi::De<&TJournalTable::Appeler>(&journal);
        client.B.Xi->Publisher()->AbonnerTable(rappel, nullptr);
        if (c.Lecture)
            client.B.Net->DefinirEtat(EtatNetBase::LectureDonnees);
        TCommandeSuppressionArticles sb(serveur.Net->Table(), c.Idents);
        client.B.Net->LireCommandes(TFluxCommandes::Section(&sb), false);
        EXPECT_EQ(journal.Lignes, c.Evenements);
        EXPECT_EQ(client.B.Noms(), c.Restants);
        EXPECT_EQ(client.Journal, (QStringList{u"avant"_s, u"après"_s}));
        client.B.Net->EffacerEtat(EtatNetBase::LectureDonnees);
        client.B.Xi->Publisher()->DesabonnerTable(rappel, nullptr);
    }
}

// A notification for a service or an operation this client does not know
// is skipped; the rest of the batch goes on.
TEST(LectureCommandes, NotificationsReachTheMulticastProxiesOrAreSkipped)
{
    EnregistrerInterfaceDistante<INotificationEssai>();
    Base serveur;
    Client client;
    const Ref<IInterlocuteur> interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    TGestionnaireInvocateursMultiplesCS* gestion = interlocuteur->GetGestionnaireInvocateursMultiples();
    const Ref<IInfoServiceInvocable> description = CreerInfoServiceInvocable<INotificationEssai>();
    gestion->AjouterProxy(NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(description, 0xFFFFFFFFu, false),
                          TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur);
    QStringList notifications;
    gestion->GetInvocateur<Ref<INotificationEssai>>()->Abonner(
        NouveauRef<INotificationEssai, TAbonneNotification>(&notifications));
    client.B.Net->SetInterlocuteurs(interlocuteur, nullptr);

    TMemoryStream m;
    {
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
        f->EcrireString(u"salut"_s);
    }
    const QByteArray parametres(static_cast<const char*>(m.Memory()), m.Size());
    auto no = [&](const TGUID& AGuid, Integer AIndice) {
        TCommandeNotification c(serveur.Net->Notifications(), AGuid, AIndice, parametres, Integer(AUTORISATION_SANS_DONNEES_ANNEXES));
        return QByteArray(TFluxCommandes::Section(&c));
    };
    const QByteArray flux = no(INotificationEssai::IID, 3) + no(TGUID::FromString(u"{0A0B0C0D-0000-4000-8000-000000000001}"_s), 3) +
                            Creation(serveur, 10, u"A"_s) + no(INotificationEssai::IID, 4) + no(INotificationEssai::IID, 0) +
                            Creation(serveur, 20, u"B"_s);
    client.B.Net->LireCommandes(flux, false);
    EXPECT_EQ(notifications, QStringList{u"notifié salut"_s});
    EXPECT_EQ(client.B.Net->Notifications()->NotificationsIgnorees(), 3);
    EXPECT_EQ(client.B.Noms(), (QStringList{u"A"_s, u"B"_s}));
    gestion->ViderListeProxies();
    client.B.Net->SetInterlocuteurs(nullptr, nullptr);
    interlocuteur->SetConnecte(false);
}

} // namespace
