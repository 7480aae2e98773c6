#include "core/xi/TransactionsContrats.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace Qt::StringLiterals;

// A transactional integer: the copy is taken before each change.
class TValeurTransactionnelle : public TObjetTransactionnel
{
    CV_CLASSE(TValeurTransactionnelle, TObjetTransactionnel)

    TValeurTransactionnelle() { ++Vivants; }
    ~TValeurTransactionnelle() override
    {
        --Vivants;
        if (!EstCopie)
            DerniereValeur = Valeur;
    }

    void SetValeur(Integer AValeur)
    {
        SauvegarderAvantModification();
        Valeur = AValeur;
    }
    void CopierEtat(const TObjetTransactionnel* ASource) override
    {
        inherited::CopierEtat(ASource);
        Valeur = static_cast<const TValeurTransactionnelle*>(ASource)->Valeur;
    }
    void LibererCopie() override { EstCopie = true; }
    void RestaurerSansCopie() override { ++RestaurationsSansCopie; }

    Integer Valeur = 0;
    bool EstCopie = false;
    int RestaurationsSansCopie = 0;
    static inline int Vivants = 0;
    static inline Integer DerniereValeur = 0;
};

class ObjetTransactionnel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TValeurTransactionnelle::Vivants = 0;
        v = Nouveau<TValeurTransactionnelle>();
    }
    void TearDown() override
    {
        Liberer(v);
        EXPECT_EQ(TValeurTransactionnelle::Vivants, 0);
    }
    // The objects alive besides v: its copies.
    static int Copies() { return TValeurTransactionnelle::Vivants - 1; }

    TValeurTransactionnelle* v = nullptr;
};

TEST_F(ObjetTransactionnel, LevelsWithoutChangeTakeNoCopyAndRestoreNothing)
{
    v->InitTransaction();
    v->Commit();
    EXPECT_EQ(v->NiveauxEnAttente(), 0);
    EXPECT_EQ(v->Copie(), nullptr);
    for (int i = 0; i < 3; ++i)
        v->InitTransaction();
    EXPECT_EQ(v->NiveauxEnAttente(), 3);
    for (int i = 0; i < 3; ++i)
        v->Rollback();
    EXPECT_EQ(v->NiveauxEnAttente(), 0);
    EXPECT_EQ(v->RestaurationsSansCopie, 0);
    EXPECT_EQ(Copies(), 0);
    v->Rollback();
    EXPECT_EQ(v->RestaurationsSansCopie, 1);
}

// I: open a level; C: commit; R: roll back; a number: change the value.
TEST_F(ObjetTransactionnel, NestedLevelsRestoreTheValueOfTheirOpening)
{
    struct Cas
    {
        const char* Operations;
        Integer Valeur;
        int Copies;
        Integer Attente;
    };
    const std::vector<Cas> cas = {
        {"I 2 I 3 R", 2, 1, 0},
        {"I 2 I 3 R R", 1, 0, 0},
        {"I I 2 C", 2, 1, 0},
        {"I I 2 C R", 1, 0, 0},
        {"I 2 I 3 C", 3, 1, 0},
        {"I 2 I 3 C R", 1, 0, 0},
        {"I 2 I 3 C C", 3, 0, 0},
        {"I I 2 R", 1, 0, 1},
        {"I I 2 R R", 1, 0, 0},
        {"I 2 3 I I 4 5 R", 3, 1, 1},
        {"I 2 3 I I 4 5 R R R", 1, 0, 0},
    };
    for (const Cas& c : cas) {
        Liberer(v);
        v = Nouveau<TValeurTransactionnelle>();
        v->Valeur = 1;
        for (const QString& op : QString::fromLatin1(c.Operations).split(u' ')) {
            if (op == u"I")
                v->InitTransaction();
            else if (op == u"C")
                v->Commit();
            else if (op == u"R")
                v->Rollback();
            else
                v->SetValeur(op.toInt());
        }
        EXPECT_EQ(v->Valeur, c.Valeur) << c.Operations;
        EXPECT_EQ(Copies(), c.Copies) << c.Operations;
        EXPECT_EQ(v->NiveauxEnAttente(), c.Attente) << c.Operations;
    }
}

TEST_F(ObjetTransactionnel, AChangeOutsideTransactionsKeepsNoCopy)
{
    v->SetValeur(5);
    EXPECT_EQ(Copies(), 0);
    v->Rollback();
    EXPECT_EQ(v->Valeur, 5);
}

TEST_F(ObjetTransactionnel, DestroyingRollsEveryOpenLevelBack)
{
    v->Valeur = 1;
    v->InitTransaction();
    v->SetValeur(2);
    v->InitTransaction();
    v->InitTransaction();
    v->SetValeur(3);
    EXPECT_EQ(Copies(), 2);
    Liberer(v);
    v = nullptr;
    EXPECT_EQ(TValeurTransactionnelle::DerniereValeur, 1);
    EXPECT_EQ(TValeurTransactionnelle::Vivants, 0);
}

// Records the operations it receives.
class TObjetJournal : public TObjetTransactionnel
{
    CV_CLASSE(TObjetJournal, TObjetTransactionnel)
    TObjetJournal() = default;
    explicit TObjetJournal(QStringList* AJournal, const QString& ANom) : Journal(AJournal), Nom(ANom) {}
    void Initialiser() override
    {
        if (Journal)
            *Journal << u"Initialiser "_s + Nom;
    }
    void InitTransaction() override { *Journal << u"InitTransaction "_s + Nom; }
    void Commit() override { *Journal << u"Commit "_s + Nom; }
    void Rollback() override { *Journal << u"Rollback "_s + Nom; }
    QStringList* Journal = nullptr;
    QString Nom;
};

TEST(ListeObjetsTransactionnels, DrivesItsItemsInOrderSkippingNil)
{
    QStringList journal;
    auto* a = Nouveau<TObjetJournal>(&journal, u"a"_s);
    auto* b = Nouveau<TObjetJournal>(&journal, u"b"_s);
    journal.clear();
    auto* liste = Nouveau<TListeObjetsTransactionnels>();
    liste->Add(a);
    liste->Add(nullptr);
    liste->Add(b);
    liste->InitTransaction();
    liste->Commit();
    liste->Rollback();
    liste->InitialiserObjets();
    EXPECT_EQ(journal, (QStringList{u"InitTransaction a"_s, u"InitTransaction b"_s, u"Commit a"_s, u"Commit b"_s, u"Rollback a"_s,
                                    u"Rollback b"_s, u"Initialiser a"_s, u"Initialiser b"_s}));
    // The list does not own its items.
    Liberer(liste);
    EXPECT_EQ(a->Nom, u"a"_s);
    Liberer(a);
    Liberer(b);
}

TEST(ArticlesInitiaux, TheManagerKeepsItsContextUntilRemoved)
{
    Ref<IGestionnaireArticlesInitiaux> gestionnaire = NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireArticlesInitiaux>();
    auto* objet = static_cast<TGestionnaireArticlesInitiaux*>(ObjetDe(gestionnaire));
    EXPECT_FALSE(objet->Contexte());
    gestionnaire->SetContexte(NouveauRef<IContexteArticlesInitiaux, TContexteArticlesInitiaux>(true));
    ASSERT_TRUE(objet->Contexte());
    EXPECT_TRUE(objet->Contexte()->AvecFichiersExternes());
    gestionnaire->PreparerArticlesInitiaux(true);
    gestionnaire->InitialiserArticles(false);
    gestionnaire->CompleterArticles(0);
    gestionnaire->SetContexte(nullptr);
    EXPECT_FALSE(objet->Contexte());
}

} // namespace
