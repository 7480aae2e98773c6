#include "SupportBaseXi.h"

namespace {

struct BaseXiTest : ::testing::Test
{
    static void SetUpTestSuite() { InitialiserModule_core_valeurs(); }
    TBaseLiberee B;
};

TEST_F(BaseXiTest, LesCrochetsDeConstructionSuiventLOrdreEtLesTablesSontLiees)
{
    EXPECT_EQ(B->Etapes, (QStringList{u"CreerParametres"_s, u"CreerTables"_s, u"DeclarerAssociations"_s, u"CreerRequetes"_s,
                                      u"CreerRequetesVisu"_s}));
    EXPECT_EQ(B->Numero(), 1);
    ASSERT_EQ(B->NbTables(), 2);
    EXPECT_EQ(B->GetTableParRang(0), B->Salles);
    EXPECT_EQ(B->GetTableParRang(1), B->Cours);
    EXPECT_EQ(B->GetTableParRang(2), nullptr);
    EXPECT_EQ(B->Salles->DictionnaireExtensions(), B->Extensions());
    EXPECT_EQ(B->Parametres->DictionnaireExtensions(), B->Extensions());
    EXPECT_EQ(B->Parametres->Publisher(), B->Publisher());

    // The referencing declared by the linking pass is in force.
    TypeCoursBase c = Cours(u"Maths"_s, 12);
    EXPECT_THROW(B->Cours->Creer(c), EExceptionReferencementInvalide);
}

TEST_F(BaseXiTest, ChercherTableGardeLaPremiereEnOrdreDesTables)
{
    EXPECT_EQ(B->GetTable(TXiSallesBase::Classe()), B->Salles);
    EXPECT_EQ(B->GetTable<TXiCoursBase>(), B->Cours);
    EXPECT_EQ(B->GetTable(TXiClientServeur_::Classe()), nullptr) << "only exact classes";

    // A class without table: nil, and nothing remembered.
    EXPECT_EQ(B->ChercherTable(TXiSallesSpecialesBase::Classe()), nullptr);
    auto* speciales = Nouveau<TXiSallesSpecialesBase>();
    B->AjouterTable(speciales);
    EXPECT_EQ(B->ChercherTable(TXiSallesSpecialesBase::Classe()), speciales);

    // Two tables inherit from the class: the first in table order, also
    // after a later registration.
    EXPECT_EQ(B->ChercherTable(TXiClientServeur_::Classe()), B->Salles);
    auto* autres = Nouveau<TXiSallesBase>();
    B->AjouterTable(autres);
    EXPECT_EQ(B->ChercherTable(TXiClientServeur_::Classe()), B->Salles);

    // A second table of a class: both listed, the class points to the second.
    EXPECT_EQ(B->NbTables(), 4);
    EXPECT_EQ(B->GetTableParRang(3), autres);
    EXPECT_EQ(B->GetTable<TXiSallesBase>(), autres);
    EXPECT_EQ(B->ChercherTable<TXiSallesBase>(), autres);
}

TEST_F(BaseXiTest, ObjetsParClasse)
{
    EXPECT_EQ(B->GetObjetParClasse<TGestionArticlesInitiauxEtCommandes>(), nullptr);
    auto* suivi = Nouveau<TGestionArticlesInitiauxEtCommandes>(B.Base);
    B->EnregistrerObjet(suivi, true);
    EXPECT_EQ(B->GetObjetParClasse<TGestionArticlesInitiauxEtCommandes>(), suivi);
    B->DeEnregistrerObjet<TGestionArticlesInitiauxEtCommandes>(false);
    EXPECT_EQ(B->GetObjetParClasse<TGestionArticlesInitiauxEtCommandes>(), nullptr);
    // Given to the base again: freed with it.
    B->EnregistrerObjet(suivi, true);
}

// ---------------------------------------------------------------------------
// Services

struct IServiceTest : virtual IInterface
{
    CV_INTERFACE(IServiceTest, IInterface, "{5E0D7B3A-9C2F-4E61-8A47-1B6F2C9D0E35}")
    virtual Integer Reponse() = 0;
};

class TServiceTest : public TObjetInterfacable, public virtual IServiceTest
{
    CV_CLASSE(TServiceTest, TObjetInterfacable)
    CV_INTERFACES(TServiceTest, IServiceTest)
    TServiceTest() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Integer Reponse() override { return 42; }
};

class TCanalTest : public TObjetInterfacable, public virtual ICanalServices
{
    CV_CLASSE(TCanalTest, TObjetInterfacable)
    CV_INTERFACES(TCanalTest, ICanalServices)
    TCanalTest() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TCanalTest() override { Liberer(Liste); }
    TListeProxiesServicesInvocables* GetListeProxies() override { return Liste; }
    TListeProxiesServicesInvocables* Liste = Nouveau<TListeProxiesServicesInvocables>();
};

TEST_F(BaseXiTest, UnServiceSansProxyEstUneErreurGrave)
{
    const QString guid = IServiceTest::IID.ToString();
    auto verifierRefus = [&](const char* ACas) {
        Ref<IServiceTest> s;
        EXPECT_FALSE(B->TryGetServiceDeGuid(s)) << ACas;
        EXPECT_FALSE(s) << ACas;
        try {
            B->GetInterface<IServiceTest>();
            ADD_FAILURE() << ACas;
        } catch (const EProxyNonRecense_GraveNePasIgnorer& e) {
            EXPECT_EQ(e.Message(), u"Service non recensé "_s + guid) << ACas;
        }
    };
    verifierRefus("no channel");

    auto* canal = Nouveau<TCanalTest>();
    TSetupBaseXi::SetServices(B.Base, canal, nullptr);
    verifierRefus("no proxy");

    // A proxy that does not answer the service's interface.
    canal->Liste->SetProxy(IServiceTest::IID, NouveauRef<IInterface, TGestionnaireArticlesInitiaux>());
    verifierRefus("wrong proxy");

    canal->Liste->SetProxy(IServiceTest::IID, NouveauRef<IInterface, TServiceTest>());
    EXPECT_EQ(B->GetInterface<IServiceTest>()->Reponse(), 42);
    EXPECT_TRUE(B->GetInterface(IServiceTest::IID));
    Ref<IServiceTest> s;
    EXPECT_TRUE(B->TryGetServiceDeGuid(s));
    EXPECT_EQ(s->Reponse(), 42);

    canal->Liste->SetProxy(IServiceTest::IID, nullptr);
    verifierRefus("proxy removed");
    TSetupBaseXi::SetServices(B.Base, nullptr, nullptr);
}

TEST_F(BaseXiTest, SansFournisseurDeTransactions)
{
    EXPECT_FALSE(B->EnTransaction());
    EXPECT_FALSE(TSetupBaseXi::TransactionEnCours(B.Base));
    EXPECT_EQ(B->GestionnaireEvenementsTransaction(), nullptr);
    EXPECT_THROW(B->DebuterTransaction(false), EInvalidOpException);
    TSetupBaseXi::SetIdentifiant(B.Base, u"{ID}"_s);
    EXPECT_EQ(B->Identifiant(), u"{ID}"_s);
}

// ---------------------------------------------------------------------------
// Initial articles

class TGestionnaireSallesTest : public TGestionnaireArticlesInitiaux
{
    CV_CLASSE(TGestionnaireSallesTest, TGestionnaireArticlesInitiaux)

    TBaseTest* Base = nullptr;
    QStringList* Journal = nullptr;
    bool Echouer = false;

    void PreparerArticlesInitiaux(Boolean ALectureSeule) override { *Journal << u"Preparer %1"_s.arg(int(ALectureSeule)); }
    void InitialiserArticles(Boolean ALectureSeule) override
    {
        *Journal << u"Initialiser %1"_s.arg(int(ALectureSeule));
        if (Base->Salles->NbArticles() == 0) {
            TypeSalleBase s = Salle(u"Défaut"_s);
            Base->Salles->Creer(s);
        }
        if (Echouer)
            throw EConvertError(u"échec"_s);
    }
    void CompleterArticles(Cardinal ANombreArticlesAvant) override { *Journal << u"Completer %1"_s.arg(ANombreArticlesAvant); }
};

TEST_F(BaseXiTest, CreerArticlesInitiaux)
{
    struct TCas
    {
        const char* Nom;
        TClass Classe;
        bool Indicateur;
        bool Echouer;
        QStringList Attendu;
    };
    const std::vector<TCas> cas = {
        {"every table, creation allowed", nullptr, false, false, {u"Preparer 0"_s, u"Initialiser 0"_s, u"Completer 0"_s}},
        {"read only: no completion", TXiSallesBase::Classe(), true, false, {u"Preparer 1"_s, u"Initialiser 1"_s}},
        {"failing manager", TXiSallesBase::Classe(), false, true, {u"Preparer 0"_s, u"Initialiser 0"_s}},
        {"table without manager", TXiCoursBase::Classe(), false, false, {}},
    };
    for (const TCas& c : cas) {
        TBaseLiberee base;
        QStringList journal;
        auto* g = Nouveau<TGestionnaireSallesTest>();
        g->Base = base.Base;
        g->Journal = &journal;
        g->Echouer = c.Echouer;
        base->SetGestionnaireArticlesInitiaux(TXiSallesBase::Classe(), g);
        auto* suivi = Nouveau<TGestionArticlesInitiauxEtCommandes>(base.Base);
        base->EnregistrerObjet(suivi, true);

        EXPECT_NO_THROW(base->CreerArticlesInitiaux(c.Classe, c.Indicateur)) << c.Nom;
        EXPECT_EQ(journal, c.Attendu) << c.Nom;
        const bool cree = !c.Attendu.isEmpty();
        EXPECT_EQ(base->Salles->NbArticles(), cree ? 1u : 0u) << c.Nom;
        // The record of the load is kept also when the manager failed.
        EXPECT_EQ(suivi->SansArticlesInitiaux(TXiSallesBase::Classe()), !cree) << c.Nom;
        EXPECT_TRUE(suivi->SansArticlesInitiaux(TXiCoursBase::Classe())) << c.Nom;
    }
}

TEST_F(BaseXiTest, LeContexteVaATousLesGestionnaires)
{
    auto* g1 = Nouveau<TGestionnaireArticlesInitiaux>();
    auto* g2 = Nouveau<TGestionnaireArticlesInitiaux>();
    B->SetGestionnaireArticlesInitiaux(TXiSallesBase::Classe(), g1);
    B->SetGestionnaireArticlesInitiaux(TXiCoursBase::Classe(), g2);
    const Ref<IContexteArticlesInitiaux> contexte = NouveauRef<IContexteArticlesInitiaux, TContexteArticlesInitiaux>(true);
    B->NotifierTousGestionnaires(contexte);
    EXPECT_EQ(g1->Contexte(), contexte);
    EXPECT_EQ(g2->Contexte(), contexte);
    B->NotifierTousGestionnaires(nullptr);
    EXPECT_FALSE(g1->Contexte());
    // No manager at all: nothing happens.
    TBaseLiberee autre;
    EXPECT_NO_THROW(autre->CreerArticlesInitiaux(nullptr, false));
}

// ---------------------------------------------------------------------------
// Whole-base operations

class TObjetTransactionnelTest : public TObjetTransactionnel
{
    CV_CLASSE(TObjetTransactionnelTest, TObjetTransactionnel)

    TBaseTest* Base = nullptr;
    QStringList Journal;

    void InitTransaction() override
    {
        Journal << u"InitTransaction"_s;
        TObjetTransactionnel::InitTransaction();
    }
    // The tables must have ended their level already.
    void Commit() override
    {
        Journal << u"Commit tables en transaction %1"_s.arg(int(Base->Salles->EstEnTransaction()));
        TObjetTransactionnel::Commit();
    }
    void Rollback() override
    {
        Journal << u"Rollback %1 salles"_s.arg(Base->Salles->NbArticles());
        TObjetTransactionnel::Rollback();
    }
    void Initialiser() override { Journal << u"Initialiser"_s; }
};

class TRequetesTest : public TRequetesXi
{
    CV_CLASSE(TRequetesTest, TRequetesXi)
    ~TRequetesTest() override { Liberer(Objet); }
    TObjetTransactionnelTest* Objet = Nouveau<TObjetTransactionnelTest>();
    void ObjetsTransactionnels(QList<TObjetTransactionnel*>& AObjets) override { AObjets = {Objet}; }
};

TEST_F(BaseXiTest, UneTransactionDeBaseFinitLesTablesAvantLesObjets)
{
    auto* requetes = Nouveau<TRequetesTest>();
    requetes->Objet->Base = B.Base;
    B->AjouterRequetes(requetes);
    EXPECT_EQ(requetes->Extensions(), B->Extensions());
    ASSERT_EQ(B->ObjetsTransactionnels()->Count(), 1);
    requetes->Objet->Journal.clear();

    TypeSalleBase s = Salle(u"A"_s);
    for (bool commit : {true, false}) {
        TypeTransactionBaseXi t = TSetupBaseXi::NouvelleTransaction(B.Base);
        EXPECT_EQ(t.Tables.size(), 2);
        EXPECT_TRUE(B->Salles->EstEnTransaction());
        B->Salles->Creer(s);
        if (commit)
            t.Commit();
        else
            t.Rollback();
        EXPECT_TRUE(t.Tables.isEmpty());
        EXPECT_EQ(t.ObjetsTransactionnels, nullptr);
        EXPECT_FALSE(B->Salles->EstEnTransaction());
        t.Commit(); // an emptied record does nothing
    }
    EXPECT_EQ(requetes->Objet->Journal,
              (QStringList{u"InitTransaction"_s, u"Commit tables en transaction 0"_s, u"InitTransaction"_s, u"Rollback 1 salles"_s}));

    B->Vider();
    EXPECT_EQ(B->Salles->NbArticles(), 0u);
    EXPECT_EQ(requetes->Objet->Journal.last(), u"Initialiser"_s);
}

class TBasePurgeTest : public TBaseTest
{
    CV_CLASSE(TBasePurgeTest, TBaseTest)
    QList<TClass> TablesAPurger() override { return {TXiSallesBase::Classe(), TXiSallesSpecialesBase::Classe()}; }
};

TEST_F(BaseXiTest, LaPurgeNeSupprimeQueLesArticlesNonReferences)
{
    auto* base = Nouveau<TBasePurgeTest>();
    TypeSalleBase a = Salle(u"A"_s), b = Salle(u"B"_s), c = Salle(u"C"_s);
    const Cardinal na = base->Salles->Creer(a);
    const Cardinal nb = base->Salles->Creer(b);
    const Cardinal nc = base->Salles->Creer(c);
    TypeCoursBase cours = Cours(u"Maths"_s, nb);
    base->Cours->Creer(cours);
    base->PurgerArticlesNonReferences();
    EXPECT_FALSE(base->Salles->ArticleExiste(na));
    EXPECT_TRUE(base->Salles->ArticleExiste(nb));
    EXPECT_FALSE(base->Salles->ArticleExiste(nc));
    EXPECT_EQ(base->Cours->NbArticles(), 1u);

    base->ReconstruireReferences();
    TypeCoursBase physique = Cours(u"Physique"_s, na);
    EXPECT_THROW(base->Cours->Creer(physique), EExceptionReferencementInvalide);
    Liberer(base);
}

// ---------------------------------------------------------------------------
// A setting and two tables inside a transaction.

struct TJournalBase
{
    QStringList Evenements;
    void Parametre(TPublisher*, const TStringDynArray& AChemin, void*) { Evenements << AChemin.join(u'/'); }
    void Table(const TypeOperationXi& AOperation) { Evenements << NomValeur(AOperation.Operation); }
};

TEST_F(BaseXiTest, UnReglageEtDeuxTablesDansUneTransaction)
{
    const Ref<TBaseTransMemoire> trans = NouveauRef<TBaseTransMemoire>(B.Base);
    TBaseTransMemoire::Attacher(B.Base, trans);
    TJournalBase journal;
    B->Publisher()->AbonnerATout(TypeCallbackNotification::De<&TJournalBase::Parametre>(&journal));
    B->Publisher()->AbonnerTable(TypeCallbackNotificationXi::De<&TJournalBase::Table>(&journal), nullptr);
    B->Parametres->SetDuree(10);
    journal.Evenements.clear();
    trans->ViderCommandes();

    for (bool commit : {false, true}) {
        const Ref<ITransactionBase> t = B->DebuterTransaction(false);
        EXPECT_TRUE(B->EnTransaction());
        TypeSalleBase s = Salle(u"Labo"_s);
        const Cardinal salle = B->Salles->Creer(s);
        TypeCoursBase c = Cours(u"Chimie"_s, salle);
        B->Cours->Creer(c);
        B->Parametres->SetDuree(20);
        // What the networked tables publish around their changes.
        B->Publisher()->NotifierTable(B->Salles, TypeOperation::cNotifApresCreation, {salle}, {});
        EXPECT_TRUE(journal.Evenements.isEmpty()) << (commit ? "commit" : "rollback");
        EXPECT_TRUE(trans->Commandes().isEmpty());
        if (commit)
            t->Commit();
        else
            t->Rollback();
        EXPECT_FALSE(B->EnTransaction());
        if (!commit) {
            EXPECT_EQ(B->Parametres->Duree(), 10);
            EXPECT_EQ(B->Salles->NbArticles(), 0u);
            EXPECT_EQ(B->Cours->NbArticles(), 0u);
            EXPECT_TRUE(trans->Commandes().isEmpty());
        }
    }
    EXPECT_EQ(B->Parametres->Duree(), 20);
    EXPECT_EQ(B->Salles->NbArticles(), 1u);
    ASSERT_EQ(trans->Commandes().size(), 1);

    // After the commit, changes are published again.
    B->Parametres->SetTitre(u"Semestre"_s);
    EXPECT_EQ(journal.Evenements, QStringList{u"PARAMBASE/TParametresTest/ApresModification/TITRE"_s});

    // The recorded command replayed on another base gives the same setting.
    TBaseLiberee autre;
    TJournalBase journalAutre;
    autre->Publisher()->AbonnerATout(TypeCallbackNotification::De<&TJournalBase::Parametre>(&journalAutre));
    EXPECT_TRUE(TCommandeParametresBase::Executer(autre.Base, trans->Commandes().at(0).Flux));
    EXPECT_EQ(autre->Parametres->Duree(), 20);
    EXPECT_EQ(journalAutre.Evenements, QStringList{u"PARAMBASE/TParametresTest/ApresModification/DUREE"_s});
    TBaseTransMemoire::Attacher(B.Base, nullptr);
}

} // namespace
