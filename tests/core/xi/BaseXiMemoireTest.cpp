#include "SupportBaseXi.h"

namespace {

// Records how it was ended.
class TInfosTest : public TInfosTransactionSupplementaire
{
    CV_CLASSE(TInfosTest, TInfosTransactionSupplementaire)

    explicit TInfosTest(QStringList* AJournal, const QString& ANom) : FJournal(AJournal) { FNom = ANom; }
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override { *FJournal << FNom + u" Rollback "_s + NomValeur(AEtaitSimulation); }
    void Commit() override { *FJournal << FNom + u" Commit"_s; }

private:
    QStringList* FJournal;
};

struct BaseXiMemoireTest : ::testing::Test
{
    static void SetUpTestSuite() { InitialiserModule_core_valeurs(); }

    TBaseLiberee B;
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(B.Base);
    QStringList Journal;

    BaseXiMemoireTest() { TBaseTransMemoire::Attacher(B.Base, Trans); }
    ~BaseXiMemoireTest() override { TBaseTransMemoire::Attacher(B.Base, nullptr); }

    void Attacher(const Ref<ITransactionBase>& ATransaction, const QString& ANom)
    {
        ATransaction->AjouterInfosTransaction({Nouveau<TInfosTest>(&Journal, ANom)});
    }
};

TEST_F(BaseXiMemoireTest, LesCommandesRemontentAuCommitLePlusExterne)
{
    const Ref<ITransactionBase> externe = B->DebuterTransaction(false);
    B->Parametres->SetDuree(1);
    const Ref<ITransactionBase> interne = externe->DemarrerTransaction(false);
    EXPECT_EQ(externe->Niveau(), 0);
    EXPECT_EQ(interne->Niveau(), 1);
    EXPECT_EQ(interne->TransactionParente(), externe);
    EXPECT_EQ(Trans->TransactionCourante(), interne);
    B->Parametres->SetTitre(u"T"_s);
    interne->Commit();
    EXPECT_EQ(Trans->TransactionCourante(), externe);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    B->Parametres->SetDuree(2);
    externe->Commit();
    EXPECT_FALSE(Trans->TransactionCourante());
    ASSERT_EQ(Trans->Commandes().size(), 3);

    // Replayed in order on another base: the same settings.
    TBaseLiberee autre;
    for (const TypeCommandeSerialisee& c : Trans->Commandes())
        EXPECT_TRUE(TCommandeParametresBase::Executer(autre.Base, c.Flux));
    EXPECT_EQ(autre->Parametres->Duree(), 2);
    EXPECT_EQ(autre->Parametres->Titre(), u"T"_s);
}

TEST_F(BaseXiMemoireTest, LesObjetsAttachesSuiventLaFinEtLaSimulation)
{
    struct TCas
    {
        const char* Nom;
        bool SimulationExterne;
        bool SimulationInterne;
        QStringList Attendu;
    };
    const std::vector<TCas> cas = {
        {"no simulation", false, false, {u"i Rollback cRollbackHorsSimu"_s, u"e Rollback cRollbackHorsSimu"_s}},
        {"simulation inside a simulation", true, true, {u"i Rollback cRollbackRestantSimu"_s, u"e Rollback cRollBackSortieSimu"_s}},
        {"inner simulation only", false, true, {u"i Rollback cRollBackSortieSimu"_s, u"e Rollback cRollbackHorsSimu"_s}},
        {"inherited simulation", true, false, {u"i Rollback cRollbackRestantSimu"_s, u"e Rollback cRollBackSortieSimu"_s}},
    };
    for (const TCas& c : cas) {
        Journal.clear();
        const Ref<ITransactionBase> externe = B->DebuterTransaction(c.SimulationExterne);
        Attacher(externe, u"e"_s);
        const Ref<ITransactionBase> interne = externe->DemarrerTransaction(c.SimulationInterne);
        Attacher(interne, u"i"_s);
        EXPECT_EQ(interne->EstSimulation(), c.SimulationExterne || c.SimulationInterne) << c.Nom;
        interne->Rollback();
        externe->Rollback();
        EXPECT_EQ(Journal, c.Attendu) << c.Nom;
    }

    Journal.clear();
    const Ref<ITransactionBase> t = B->DebuterTransaction(false);
    Attacher(t, u"a"_s);
    Attacher(t, u"b"_s);
    EXPECT_EQ(t->InfosTransaction(u"b"_s)->FNom, u"b"_s);
    EXPECT_EQ(t->InfosTransaction(u"c"_s), nullptr);
    t->Commit();
    // The finally-step rollback of a committed transaction does nothing.
    t->Rollback();
    EXPECT_EQ(Journal, (QStringList{u"a Commit"_s, u"b Commit"_s}));
}

// Ending an outer transaction while an inner one is open undoes both.
TEST_F(BaseXiMemoireTest, UnOubliDeFinDeTransactionAnnuleTout)
{
    for (bool commit : {true, false}) {
        const Ref<ITransactionBase> externe = B->DebuterTransaction(false);
        TypeSalleBase s = Salle(u"A"_s);
        B->Salles->Creer(s);
        B->Parametres->SetDuree(5);
        const Ref<ITransactionBase> interne = externe->DemarrerTransaction(false);
        B->Salles->Creer(s);
        try {
            if (commit)
                externe->Commit();
            else
                externe->Rollback();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"GestionOubliFinTransaction"_s);
        }
        EXPECT_FALSE(B->EnTransaction());
        EXPECT_EQ(B->Salles->NbArticles(), 0u);
        EXPECT_FALSE(B->Salles->EstEnTransaction());
        EXPECT_EQ(B->Parametres->Duree(), 0);
        EXPECT_TRUE(Trans->Commandes().isEmpty());
        interne->Rollback(); // already ended with the outer one
    }
}

TEST_F(BaseXiMemoireTest, LaTransactionCouranteDoitEtreUneTransactionDeBaseReseau)
{
    const Ref<ITransactionBase> t = B->DebuterTransaction(false);
    Trans->SetTransactionCourante(nullptr);
    EXPECT_FALSE(B->EnTransaction());
    Trans->SetTransactionCourante(t);
    EXPECT_TRUE(B->EnTransaction());
    EXPECT_TRUE(TSetupBaseXi::TransactionEnCours(B.Base));
    t->Rollback();
}

TEST_F(BaseXiMemoireTest, UneCommandeIlliciteEstRefusee)
{
    const QByteArray entete = OctetsChaine(u"TParametresTest"_s) + OctetsEntier(1);
    const QByteArray valeur = OctetsChaine(u"ADuree"_s) + OctetsChaine(u"TPARAMETREINTEGER"_s) + OctetsEntier(5);
    struct TCas
    {
        const char* Nom;
        QByteArray Octets;
        bool Lisible;
    };
    const std::vector<TCas> cas = {
        {"sound", entete + OctetsEntier(1) + valeur, true},
        {"huge count", entete + OctetsEntier(0x7FFFFFFF) + valeur, false},
        {"negative count", entete + OctetsEntier(-1) + valeur, false},
        {"truncated", entete + OctetsEntier(1) + valeur.left(valeur.size() - 2), false},
        {"not a parameter", entete + OctetsEntier(1) + OctetsChaine(u"ADuree"_s) + OctetsChaine(u"NIL"_s), false},
        // Found by fuzzing: an exception where a parameter should be; it is
        // freed with the read's failure.
        {"an exception in place of a parameter",
         QByteArray::fromHex("174C69FF FFFF0B52 03000000 100000E1 0D000000 45455441 50455245 46555345 "
                             "4552FF03 C4"),
         false},
        // An object that is not a parameter goes with the failure too.
        {"a serializable object in place of a parameter",
         entete + OctetsEntier(1) + OctetsChaine(u"ADuree"_s) + OctetsChaine(u"TARRAYOFSTRING"_s)
             + OctetsEntier(0) + OctetsEntier(100) + QByteArray::fromHex("0001") + OctetsEntier(0) + OctetsChaine(u"NIL"_s)
             + QByteArray::fromHex("0001") + OctetsEntier(0),
         false},
    };
    for (const TCas& c : cas) {
        TBaseLiberee autre;
        if (c.Lisible) {
            EXPECT_TRUE(TCommandeParametresBase::Executer(autre.Base, c.Octets)) << c.Nom;
            EXPECT_EQ(autre->Parametres->Duree(), 5);
        } else {
            EXPECT_THROW(TCommandeParametresBase::Executer(autre.Base, c.Octets), Exception) << c.Nom;
            EXPECT_EQ(autre->Parametres->Duree(), 0);
        }
    }
    // A class the base does not have.
    TBaseLiberee autre;
    EXPECT_FALSE(TCommandeParametresBase::Executer(
        autre.Base, OctetsChaine(u"TParametresAutres"_s) + OctetsEntier(1) + OctetsEntier(1) + valeur));
}

} // namespace
