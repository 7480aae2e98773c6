#include "core/xi/CollectionsTransactionnelles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

QList<Cardinal> Contenu(const TCollection_Transactionnelle_Cardinal& c)
{
    return c.Items();
}

void Remplir(TListe_Transactionnelle& l, const QList<Cardinal>& valeurs)
{
    l.Assign(valeurs);
}

// Scripted scenarios over a list: a script of operations, then the expected
// content, and whether the journal is gone at the end.
struct CasScenario
{
    std::string Nom;
    QList<Cardinal> Depart;
    std::function<void(TListe_Transactionnelle&)> Script;
    QList<Cardinal> Attendu;
    bool SansJournalALaFin;
};

class ScenariosCollection : public ::testing::TestWithParam<CasScenario>
{
};

TEST_P(ScenariosCollection, ContenuApresLeScript)
{
    const CasScenario& cas = GetParam();
    TListe_Transactionnelle l;
    Remplir(l, cas.Depart);
    cas.Script(l);
    EXPECT_EQ(Contenu(l), cas.Attendu);
    EXPECT_EQ(!l.EnTransaction(), cas.SansJournalALaFin);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, ScenariosCollection,
    ::testing::Values(
        CasScenario{"InsertionSuppressionAnnulees", {1, 5, 9},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.Insert(2, 7);
                        l.Delete(0);
                        l.Rollback();
                    },
                    {1, 5, 9}, true},
        CasScenario{"DeplacementEtEcritureAnnules", {1, 2, 3, 4},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.MovePos(0, 3);
                        l.MovePos(3, 1);
                        l.Add(8);
                        l.RemoveAll(2);
                        l.Rollback();
                    },
                    {1, 2, 3, 4}, true},
        CasScenario{"ViderPuisNiveauImbriqueValide", {1, 2, 3},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.Clear();
                        l.Add(3);
                        l.InitTrans();
                        l.Add(4);
                        l.Commit();
                        l.Rollback();
                    },
                    {1, 2, 3}, true},
        CasScenario{"ViderDansLeNiveauInterneValide", {1, 2, 3},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.Add(10);     // journaled in the outer level
                        l.InitTrans();
                        l.Clear();     // the inner level sets the storage aside
                        l.Add(20);
                        l.Commit();    // the outer level now owns the saved storage
                        l.Add(30);
                        l.Rollback();
                    },
                    {1, 2, 3}, true},
        CasScenario{"ViderDeuxFoisDansDeuxNiveaux", {5, 6},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.Clear();
                        l.Add(1);
                        l.InitTrans();
                        l.Clear();
                        l.Add(2);
                        l.Commit();   // the inner saved storage is dropped
                        l.Rollback();
                    },
                    {5, 6}, true},
        CasScenario{"AnnulationInterneSeulement", {1, 2},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.Add(3);
                        l.InitTrans();
                        l.Clear();
                        l.Add(9);
                        l.Rollback(); // back to [1, 2, 3]
                        l.Add(4);
                        l.Commit();
                    },
                    {1, 2, 3, 4}, true},
        CasScenario{"ValidationDuSeulNiveau", {1},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.Add(2);
                        l.Commit();
                        l.Add(3); // no longer journaled
                    },
                    {1, 2, 3}, true},
        CasScenario{"NiveauxOuverts", {1},
                    [](TListe_Transactionnelle& l) {
                        l.InitTrans();
                        l.InitTrans();
                        l.Add(2);
                        l.Commit();
                    },
                    {1, 2}, false}),
    [](const ::testing::TestParamInfo<CasScenario>& info) { return info.param.Nom; });

TEST(CollectionTransactionnelle, LaCroissanceSuitLaRegle)
{
    TListe_Transactionnelle l;
    EXPECT_EQ(l.Capacity(), 0);
    l.Add(1);
    EXPECT_EQ(l.Capacity(), 20);
    for (Cardinal i = 2; i <= 20; ++i)
        l.Add(i);
    l.Add(21);
    EXPECT_EQ(l.Capacity(), 31); // 20 + 10 + 1
    l.Assign(QList<Cardinal>(40, 7));
    EXPECT_EQ(l.Capacity(), 60);
}

TEST(CollectionTransactionnelle, SuppressionRemetAZeroLaPlaceLiberee)
{
    TListe_Transactionnelle l;
    l.Assign({4, 5, 6});
    EXPECT_EQ(l.Delete(1), 5u);
    EXPECT_EQ(l.Donnees()[2], 0u);
}

TEST(CollectionTransactionnelle, LesGrandesAnnulationsRestituentLEtatExact)
{
    TListe_Transactionnelle l;
    QList<Cardinal> depart;
    for (Cardinal i = 0; i < 500; ++i)
        depart.append(i * 3);
    l.Assign(depart);
    l.InitTrans();
    for (Integer i = 0; i < 300; ++i) {
        l.Insert((i * 7) % (l.Count() + 1), Cardinal(1000 + i));
        if (i % 3 == 0)
            l.Delete((i * 11) % l.Count());
        if (i % 5 == 0)
            l.MovePos(i % l.Count(), (i * 13) % l.Count());
    }
    l.Rollback();
    EXPECT_EQ(l.Items(), depart);
}

TEST(EnsembleTransactionnel, RechercheAjoutEtAffectationTriee)
{
    TEnsemble_Transactionnel e;
    e.AssignSorted({1, 3, 5});
    EXPECT_EQ(e.Find(4), -4);
    EXPECT_EQ(e.Find(5), 2);
    EXPECT_FALSE(e.Add(3));
    EXPECT_TRUE(e.Add(4));
    EXPECT_TRUE(e.Contains(4));
    EXPECT_EQ(e.Items(), (QList<Cardinal>{1, 3, 4, 5}));
    EXPECT_TRUE(e.Remove(1));
    EXPECT_FALSE(e.Remove(1));
    e.AssignSorted({1, 1, 2});
    EXPECT_EQ(e.Items(), (QList<Cardinal>{1, 2}));
}

TEST(EnsembleTransactionnel, ListeNonTrieeRefusee)
{
    TEnsemble_Transactionnel e;
    e.AssignSorted({7, 8});
    try {
        e.AssignSorted({2, 1});
        FAIL() << "ERangeError attendue";
    } catch (const ERangeError& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"));
    }
    EXPECT_EQ(e.Count(), 0) << "vidée avant le contrôle";
}

TEST(EnsembleTransactionnel, RetraitDUnAutreEnsembleAnnulable)
{
    TEnsemble_Transactionnel e, autre;
    e.AssignSorted({1, 2, 3, 4, 5});
    autre.AssignSorted({2, 4, 9});
    e.InitTrans();
    EXPECT_EQ(e.RemoveEnsemble(autre), 2);
    EXPECT_EQ(e.Items(), (QList<Cardinal>{1, 3, 5}));
    e.Rollback();
    EXPECT_EQ(e.Items(), (QList<Cardinal>{1, 2, 3, 4, 5}));
}

TEST(ListeTransactionnelle, RetraitsParValeur)
{
    TListe_Transactionnelle l;
    l.Assign({3, 1, 3});
    EXPECT_TRUE(l.RemoveOnce(3));
    EXPECT_EQ(l.Items(), (QList<Cardinal>{3, 1}));

    l.Assign({3, 1, 3, 2, 3});
    EXPECT_EQ(l.RemoveAll(3), 3);
    EXPECT_EQ(l.Items(), (QList<Cardinal>{1, 2}));

    // A set of one value removes every occurrence, like a larger set.
    TEnsemble_Transactionnel un, deux;
    un.AssignSorted({3});
    deux.AssignSorted({2, 3});
    l.Assign({3, 1, 3, 2});
    EXPECT_EQ(l.RemoveEnsemble(un), 2);
    EXPECT_EQ(l.Items(), (QList<Cardinal>{1, 2}));
    l.Assign({3, 1, 3, 2});
    EXPECT_EQ(l.RemoveEnsemble(deux), 3);
    EXPECT_EQ(l.Items(), (QList<Cardinal>{1}));
}

TEST(ListeArticles, EcritureAnnulee)
{
    TListeArticlesXi l;
    auto* a = reinterpret_cast<TArticleXi_*>(0x1000);
    auto* b = reinterpret_cast<TArticleXi_*>(0x2000);
    l.Ajouter(a);
    l.InitTrans();
    EXPECT_EQ(l.Affecter(0, nullptr), a);
    l.Ajouter(b);
    l.Rollback();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetVal(0), a);
}

TEST(HashSetCardinal, AjoutRetraitEtTrousRefermes)
{
    QList<Cardinal> valeurs;
    for (Cardinal i = 1; i <= 200; ++i)
        valeurs.append(i * 64); // values that collide on the low bits
    auto s = THashSet<Cardinal>::Create(valeurs);
    EXPECT_EQ(s.Count(), 200);
    EXPECT_FALSE(s.Add(64));
    for (Cardinal i = 1; i <= 200; i += 2)
        EXPECT_TRUE(s.Remove(i * 64));
    EXPECT_FALSE(s.Remove(64));
    for (Cardinal i = 1; i <= 200; ++i)
        EXPECT_EQ(s.Contains(i * 64), i % 2 == 0) << i;
    EXPECT_FALSE(s.Contains(0));
    s.Clear();
    EXPECT_FALSE(s.Contains(128));
    EXPECT_TRUE(s.Add(0));
    EXPECT_TRUE(s.Contains(0));
}

} // namespace
