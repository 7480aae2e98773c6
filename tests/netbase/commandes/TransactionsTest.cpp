// Transactions on a net base: nesting and simulations, the forgotten-end
// check, local execution counts, the commit of commands and its failures.

#include "BaseCommandes.h"

#include "netbase/commandes/AlerteSimulation.h"

#include "compat/win/BoiteMessage.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/JournalAdmin.h"

#include <QTemporaryDir>

namespace {

class TInfosJournal : public TInfosTransactionSupplementaire
{
    CV_CLASSE(TInfosJournal, TInfosTransactionSupplementaire)

    TInfosJournal(const QString& ANom, QStringList* AJournal) : Journal(AJournal) { FNom = ANom; }
    void Rollback(TypeCasSimuRollback ACas) override { Journal->append(FNom + u" rollback "_s + NomValeur(ACas)); }
    void Commit() override { Journal->append(FNom + u" commit"_s); }

    QStringList* Journal;
};

class TNotifiantEssai : public TObjetInterfacable, public virtual INotifiantCommandesModifications
{
    CV_CLASSE(TNotifiantEssai, TObjetInterfacable)
    CV_INTERFACES(TNotifiantEssai, INotifiantCommandesModifications)

    TNotifiantEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void NotifierCommandes(const QList<TypeCommandeSerialisee>& ACommandes, const TGUID&) override
    {
        ++Appels;
        Commandes.append(ACommandes);
    }

    Integer Appels = 0;
    QList<TypeCommandeSerialisee> Commandes;
};

void Attacher(const Ref<ITransactionBase>& T, const QString& ANom, QStringList* AJournal)
{
    T->AjouterInfosTransaction({Nouveau<TInfosJournal>(ANom, AJournal)});
}

TypeSalle Salle(const QString& ANom)
{
    TypeSalle s;
    s.Nom = ANom;
    return s;
}

// Simulations nested in simulations, and what their attached objects hear.
TEST(Transactions, NestedSimulationsRollBackWithTheirCases)
{
    Base b;
    QStringList journal;
    const Ref<ITransactionBase> externe = b.Net->DemarrerTransaction(true);
    const Ref<ITransactionBase> interne = b.Net->DemarrerTransaction(true);
    Attacher(externe, u"externe"_s, &journal);
    Attacher(interne, u"interne"_s, &journal);
    EXPECT_EQ(interne->Niveau(), 1);
    EXPECT_TRUE(interne->EstSimulation());
    EXPECT_EQ(b.Net->Suspensions(), 2);
    EXPECT_TRUE(b.Net->EnSimulation());
    interne->Rollback();
    externe->Rollback();
    EXPECT_EQ(journal, (QStringList{u"interne rollback cRollbackRestantSimu"_s, u"externe rollback cRollBackSortieSimu"_s}));
    EXPECT_EQ(b.Net->Suspensions(), 0);
    EXPECT_FALSE(b.Net->TransactionCourante());
    b.Net->TerminerExecutionLocale();
    EXPECT_EQ(b.Net->Suspensions(), 0);
}

TEST(Transactions, RollbackUndoesTablesAndParameters)
{
    Base b;
    b.Xi->Parametres->SetDuree(3);
    const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(true);
    TypeSalle s = Salle(u"A"_s);
    b.Salles()->Creer(s);
    b.Xi->Parametres->SetDuree(9);
    t->Rollback();
    EXPECT_TRUE(b.Noms().isEmpty());
    EXPECT_EQ(b.Xi->Parametres->Duree(), 3);
}

struct CasOubli
{
    const char* Nom;
    bool Commit;
};

// Ending an outer transaction while an inner one is open rolls both back.
TEST(Transactions, AnOuterEndWhileAnInnerIsOpenRollsBothBack)
{
    for (const CasOubli c : {CasOubli{"commit", true}, CasOubli{"rollback", false}}) {
        SCOPED_TRACE(c.Nom);
        Base b;
        QStringList journal;
        const Ref<ITransactionBase> externe = b.Net->DemarrerTransaction(true);
        TypeSalle s = Salle(u"A"_s);
        b.Salles()->Creer(s);
        const Ref<ITransactionBase> interne = b.Net->DemarrerTransaction(true);
        TypeSalle s2 = Salle(u"B"_s);
        b.Salles()->Creer(s2);
        Attacher(externe, u"externe"_s, &journal);
        Attacher(interne, u"interne"_s, &journal);
        try {
            if (c.Commit)
                externe->Commit();
            else
                externe->Rollback();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), u"GestionOubliFinTransaction"_s);
        }
        EXPECT_EQ(journal, (QStringList{u"interne rollback cRollbackRestantSimu"_s, u"externe rollback cRollBackSortieSimu"_s}));
        EXPECT_TRUE(b.Noms().isEmpty());
        EXPECT_FALSE(b.Net->TransactionCourante());
        EXPECT_EQ(b.Net->Suspensions(), 0);
    }
}

// A second end of the same transaction touches no other one.
TEST(Transactions, EndingAnEndedTransactionRaisesAndLeavesTheOthers)
{
    Base b;
    const Ref<ITransactionBase> premiere = b.Net->DemarrerTransaction(true);
    premiere->Commit();
    const Ref<ITransactionBase> autre = b.Net->DemarrerTransaction(true);
    TypeSalle s = Salle(u"A"_s);
    b.Salles()->Creer(s);
    EXPECT_THROW(premiere->Commit(), Exception);
    EXPECT_EQ(b.Net->TransactionCourante().Get(), autre.Get());
    EXPECT_EQ(b.Noms(), QStringList{u"A"_s});
    autre->Commit();
}

TEST(Transactions, AClientOfARemoteServerOpensOnlySimulations)
{
    Base b;
    const Ref<IInterlocuteur> propre = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    const Ref<IInterlocuteur> serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
    b.Net->SetInterlocuteurs(propre, serveur);
    EXPECT_TRUE(b.Net->AppelsDistants());
    try {
        b.Net->DemarrerTransaction(false);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Il est impossible de démarrer une transaction sur une base distante."_s);
    }
    const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(true);
    // A simulation runs the service calls locally.
    EXPECT_FALSE(b.Net->AppelsDistants());
    EXPECT_EQ(b.Net->InterlocuteurCourant().Get(), propre.Get());
    t->Rollback();
    EXPECT_EQ(b.Net->InterlocuteurCourant().Get(), serveur.Get());
    b.Net->SetInterlocuteurs(nullptr, nullptr);
    propre->SetConnecte(false);
    serveur->SetConnecte(false);
}

struct IServiceEssai : virtual IInterface
{
    CV_INTERFACE(IServiceEssai, IInterface, "{5D0E7A41-93C2-4F18-B6AE-27C8D1F04E93}")
    virtual QString Qui() = 0;
};

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai
{
    CV_CLASSE(TServiceEssai, TObjetInterfacable)
    CV_INTERFACES(TServiceEssai, IServiceEssai)

    explicit TServiceEssai(const QString& AQui) : TObjetInterfacable(TLiberation::ALaDerniereReference), FQui(AQui) {}
    QString Qui() override { return FQui; }

private:
    QString FQui;
};

// The in-memory base reaches the services of the server while nothing runs
// locally, and its own ones for as long as a simulation is open; its invoker
// manager stays the own interlocutor's throughout.
TEST(Transactions, TheInMemoryBaseCallsTheServicesWhereTheyRunNow)
{
    Base b;
    const Ref<IInterlocuteur> propre = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    const Ref<IInterlocuteur> serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
    propre->GetListeProxies()->SetProxy(IServiceEssai::IID, NouveauRef<IServiceEssai, TServiceEssai>(u"local"_s));
    serveur->GetListeProxies()->SetProxy(IServiceEssai::IID, NouveauRef<IServiceEssai, TServiceEssai>(u"serveur"_s));
    auto qui = [&b]() -> QString {
        Ref<IServiceEssai> service;
        return b.Xi->TryGetServiceDeGuid(service) ? service->Qui() : u"aucun"_s;
    };
    EXPECT_EQ(qui(), u"aucun"_s);
    EXPECT_EQ(b.Xi->GestionnaireEvenements(), nullptr);

    b.Net->SetInterlocuteurs(propre, nullptr);
    EXPECT_EQ(qui(), u"local"_s);
    b.Net->SetInterlocuteurs(propre, serveur);
    EXPECT_EQ(qui(), u"serveur"_s);
    EXPECT_EQ(b.Xi->GestionnaireEvenements(), propre->GetGestionnaireInvocateursMultiples());
    EXPECT_EQ(b.Net->GestionnaireEvenements(), propre->GetGestionnaireInvocateursMultiples());

    const Ref<ITransactionBase> externe = b.Net->DemarrerTransaction(true);
    EXPECT_EQ(qui(), u"local"_s);
    const Ref<ITransactionBase> interne = b.Net->DemarrerTransaction(true);
    interne->Commit();
    // One suspension is still counted: the calls stay local.
    EXPECT_EQ(b.Net->Suspensions(), 1);
    EXPECT_EQ(qui(), u"local"_s);
    EXPECT_EQ(b.Xi->GestionnaireEvenements(), propre->GetGestionnaireInvocateursMultiples());
    externe->Rollback();
    EXPECT_EQ(qui(), u"serveur"_s);

    b.Net->SetInterlocuteurs(nullptr, nullptr);
    EXPECT_EQ(qui(), u"aucun"_s);
    EXPECT_EQ(b.Xi->GestionnaireEvenements(), nullptr);
    propre->SetConnecte(false);
    serveur->SetConnecte(false);
}

TEST(Transactions, AReceivedCommandDuringATransactionStopsTheBatch)
{
    Base serveur;
    Base client;
    const Cardinal n = serveur.Charger(10, u"A"_s, 1);
    TCommandeModificationArticleElementaire ma(serveur.Net->Table(), 0, n);
    const Ref<ITransactionBase> t = client.Net->DemarrerTransaction(true);
    try {
        client.Net->LireCommandes(TFluxCommandes::Section(&ma), false);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Tentative de modification de la base pendant une transaction."_s);
    }
    t->Rollback();
    EXPECT_TRUE(client.Noms().isEmpty());
}

// In server mode the commands of an inner commit wait for the outermost.
TEST(Transactions, CommandsReachTheNotifierAtTheOutermostCommitOnly)
{
    Base b;
    const Ref<TNotifiantEssai> notifiant = NouveauRef<TNotifiantEssai>();
    b.Net->SetModeServeur(true);
    b.Net->SetNotifiant(Ref<INotifiantCommandesModifications>(notifiant.Get()));
    const Ref<ITransactionBase> externe = b.Net->DemarrerTransaction(false);
    const Ref<ITransactionBase> interne = b.Net->DemarrerTransaction(false);
    TypeSalle s = Salle(u"A"_s);
    b.Salles()->Creer(s);
    interne->Commit();
    EXPECT_EQ(notifiant->Appels, 0);
    const Ref<ITransactionBase> annulee = b.Net->DemarrerTransaction(false);
    TypeSalle s2 = Salle(u"B"_s);
    b.Salles()->Creer(s2);
    annulee->Rollback();
    b.Xi->Parametres->SetDuree(4);
    externe->Commit();
    ASSERT_EQ(notifiant->Appels, 1);
    ASSERT_EQ(notifiant->Commandes.size(), 2);
    EXPECT_TRUE(QByteArray(notifiant->Commandes.at(0).Flux).contains("MA"));
    EXPECT_TRUE(QByteArray(notifiant->Commandes.at(1).Flux).contains("MP"));
    EXPECT_EQ(notifiant->Commandes.at(0).Actions, TNetBaseTrans::ActionsServeur());
}

// Out of server mode the hooks build nothing.
TEST(Transactions, TheClientBuildsNoCommands)
{
    Base b;
    const Ref<TNotifiantEssai> notifiant = NouveauRef<TNotifiantEssai>();
    b.Net->SetNotifiant(Ref<INotifiantCommandesModifications>(notifiant.Get()));
    const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(false);
    TypeSalle s = Salle(u"A"_s);
    b.Salles()->Creer(s);
    b.Xi->Parametres->SetDuree(4);
    EXPECT_TRUE(static_cast<TNetTransaction*>(ObjetDe(t.Get()))->Commandes().isEmpty());
    t->Commit();
    EXPECT_EQ(notifiant->Appels, 0);
}

class TEvenementsJournal : public TObject
{
public:
    QStringList Journal;
    void Noter(const Ref<ITransactionBase>& T, TypeEvenementTransaction E) { Journal << NomValeur(E) + QString::number(T->Niveau()); }
};

TEST(Transactions, EachStepIsMulticast)
{
    Base b;
    TEvenementsJournal e;
    b.Net->GestionnaireEvenements()->GetInvocateur<TEvenementTransaction>()->Abonner(
        TEvenementTransaction::De<&TEvenementsJournal::Noter>(&e));
    const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(true);
    b.Net->DemarrerTransaction(true)->Commit();
    t->Rollback();
    EXPECT_EQ(e.Journal, (QStringList{u"evtTransactionDebut0"_s, u"evtTransactionDebut1"_s, u"evtTransactionCommit1"_s,
                                      u"evtTransactionRollback0"_s}));
}

// The administration journal of the process, as the registry holds it.
class TJournalAdminEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement
{
    CV_CLASSE(TJournalAdminEssai, TObjetInterfacable)
    CV_INTERFACES(TJournalAdminEssai, IAdminJournalEvenement)

    TJournalAdminEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Journaliser(const TStringDynArray& ACategories, Integer AStatut, const QString& AMessage) override
    {
        Lignes << ACategories.join(u',') + u'|' + QString::number(AStatut) + u'|' + AMessage;
    }
    void JournaliserEvenement(const TStringDynArray&, Integer, const Ref<IEvenementJournal>&) override {}
    QString GetNomFichier() override { return {}; }
    QString GetJournalXml(const TStringDynArray&, Integer) override { return {}; }
    TNoeudXml GetJournalNoeud(const TStringDynArray&, Integer) override { return {}; }
    QString MarquerTexte(const QString& ATexte) override { return ATexte; }

    QStringList Lignes;
};

struct CasEcriture
{
    const char* Nom;
    bool Fichier;     // the base has a file on disk
    bool Ferme;       // the file object lost its file
    const char* Arret; // the message of EExceptionArretServeurNecessaire, or nil
};

// A failed write of the commands: one reopening, then the server must stop.
TEST(Transactions, AWriteFailureReopensOnceThenStopsTheServer)
{
    const CasEcriture cas[] = {
        {"the file is reopened", true, true, nullptr},
        {"the file is gone", false, true, "TentativeReconnexion en échec"},
    };
    const Ref<TJournalAdminEssai> journal = NouveauRef<TJournalAdminEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                       Ref<IInterface>(static_cast<IAdminJournalEvenement*>(journal.Get())));
    for (const CasEcriture& c : cas) {
        SCOPED_TRACE(c.Nom);
        journal->Lignes.clear();
        QTemporaryDir dossier;
        Base b;
        const QString nom = dossier.filePath(u"base.orb"_s);
        if (c.Fichier)
            ASSERT_FALSE(b.Net->CreerBase(nom));
        else
            b.Net->GetFichierNetBase()->SetNomFichier(nom, false);
        const Int64 avant = QFileInfo(nom).size();
        if (c.Ferme)
            b.Net->GetFichierNetBase()->Fermer();
        b.Net->SetModeServeur(true);
        const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(false);
        TypeSalle s = Salle(u"A"_s);
        b.Salles()->Creer(s);
        if (c.Arret) {
            try {
                t->Commit();
                ADD_FAILURE() << "no exception";
            } catch (const EExceptionArretServeurNecessaire& E) {
                EXPECT_EQ(E.Message(), QString::fromUtf8(c.Arret));
            }
            EXPECT_FALSE(b.Net->TransactionCourante());
        } else {
            t->Commit();
            EXPECT_GT(QFileInfo(nom).size(), avant);
        }
        ASSERT_EQ(journal->Lignes.size(), 1);
        EXPECT_TRUE(journal->Lignes.first().startsWith(u"BASE|2|Erreur écriture article mode client/serveur : "_s))
            << journal->Lignes.first().toStdString();
        b.Net->Fermer();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
}

} // namespace

namespace {

class TSessionsJournal : public TObject
{
public:
    QStringList Journal;
    void Noter(const Ref<ISessionDeTravail>& S) { Journal << (S->EstOuverte() ? u"ouverte"_s : u"fermée"_s); }
};

TEST(SessionDeTravail, EachSwitchIsAnnouncedOnceAndNoneInSimulation)
{
    Base b;
    TSessionsJournal e;
    b.Net->GestionnaireEvenements()->GetInvocateur<TSessionDeTravailChangeEvent>()->Abonner(
        TSessionDeTravailChangeEvent::De<&TSessionsJournal::Noter>(&e));
    TNetSessionDeTravail* session = b.Net->SessionDeTravail();
    session->Fermer();
    const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(true);
    session->Ouvrir();
    EXPECT_FALSE(session->EstOuverte());
    t->Rollback();
    // A parameter set that may change opens the session.
    TNetParametresBase* p = static_cast<TNetDonneeParametresBase*>(b.Net->NetDonneeDeNom(u"PARAMBASE"_s))->GetParametre(u"ESSAI"_s);
    EXPECT_TRUE(p->PeutModifier());
    session->Ouvrir();
    EXPECT_EQ(e.Journal, QStringList{u"ouverte"_s});
    b.Flux();
    EXPECT_EQ(e.Journal, (QStringList{u"ouverte"_s, u"fermée"_s}));
    // Control byte 2 forbids the change, whatever the set.
    b.Net->SetControle2(true);
    EXPECT_FALSE(p->PeutModifier());
    EXPECT_EQ(e.Journal.size(), 2);
}

} // namespace

namespace {

TEST(AlerteSimulation, AnIdleTickInASimulationShowsTheAlertOnce)
{
    Base b;
    QStringList boites;
    const TFournisseurBoiteMessage ancien = DefinirFournisseurBoiteMessage(
        [&](const QString& ATitre, const QString& ATexte, Cardinal AType, const QStringList&) {
            boites << ATitre + u'|' + ATexte + u'|' + QString::number(AType & MB_ICONERROR);
            return IDOK;
        });
    bool exclusif = false;
    auto* gestion = Nouveau<TGestionAlerteTransactionSimulationClient>(b.Net, [&] { return exclusif; });
    EXPECT_EQ(b.Xi->GetObjetParClasse<TGestionAlerteTransactionSimulationClient>(), gestion);
    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
    EXPECT_TRUE(boites.isEmpty());
    const Ref<ITransactionBase> t = b.Net->DemarrerTransaction(true);
    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
    exclusif = true;
    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
    t->Rollback();
    EXPECT_EQ(boites, QStringList(2, u"|un traitement sous transaction sur le client ne doit pas laisser passer les messages Windows|16"_s));
    b.Xi->DeEnregistrerObjet<TGestionAlerteTransactionSimulationClient>(true);
    EXPECT_EQ(TServicesApplication::Nombre(TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent), 0);
    DefinirFournisseurBoiteMessage(ancien);
}

} // namespace

namespace {

class TOperationsJournal : public TObject
{
public:
    QStringList Journal;
    void Noter(const TypeOperationXi& A)
    {
        QStringList numeros;
        for (Cardinal n : A.Numeros)
            numeros << QString::number(n);
        Journal << QString::number(Integer(A.Operation)) + u':' + numeros.join(u',') + u':' + QString::number(A.Articles.size());
    }
};

// The six article events of a transactional net table, for the program's
// own changes and for received commands alike.
TEST(NetXiTrans, ArticleEventsArePublishedInOrder)
{
    Base serveur;
    Base client;
    TOperationsJournal e;
    const TypeCallbackNotificationXi rappel = TypeCallbackNotificationXi::De<&TOperationsJournal::Noter>(&e);
    client.Xi->Publisher()->AbonnerTable(rappel, client.Salles());

    TypeSalle s = Salle(u"A"_s);
    const Cardinal n = client.Salles()->Creer(s);
    TypeSalle m = client.Salles()->Lire(n);
    m.Nom = u"A2"_s;
    client.Salles()->Modifier(n, m);
    client.Salles()->Supprimer({n});
    EXPECT_EQ(e.Journal, (QStringList{u"1:0:1"_s, u"2:1:0"_s, u"3:1:1"_s, u"4:1:0"_s, u"5:1:0"_s, u"6:1:0"_s}));

    e.Journal.clear();
    const Cardinal ns = serveur.Charger(50, u"B"_s, 2);
    TCommandeModificationArticleElementaire creation(serveur.Net->Table(), 0, ns);
    TCommandeSuppressionArticles suppression(serveur.Net->Table(), {50});
    client.Net->LireCommandes(QByteArray(TFluxCommandes::Section(&creation)) + QByteArray(TFluxCommandes::Section(&suppression)), false);
    ASSERT_GE(e.Journal.size(), 2);
    EXPECT_TRUE(e.Journal.at(0).startsWith(u"1:0:1"_s));
    EXPECT_TRUE(e.Journal.at(1).startsWith(u"2:"_s));
    client.Xi->Publisher()->DesabonnerTable(rappel, client.Salles());
}

} // namespace

namespace {

// The end of a series of writes leaves no transaction open.
TEST(Transactions, TheEndOfWritingRollsBackWhatIsOpen)
{
    Base b;
    const Ref<ITransactionBase> externe = b.Net->DemarrerTransaction(true);
    TypeSalle s = Salle(u"A"_s);
    b.Salles()->Creer(s);
    b.Net->DemarrerTransaction(true);
    b.Net->TerminerEcritureFichier();
    EXPECT_FALSE(b.Net->TransactionCourante());
    EXPECT_TRUE(b.Noms().isEmpty());
    EXPECT_EQ(b.Net->Suspensions(), 0);
}

} // namespace
