#include "SupportXi.h"

#include <thread>

namespace {

struct FixtureCurseur : ::testing::Test
{
    TTableTest<TXiPersonnes> xi;
    TIndexComparaison<TypePersonneTest>* parAge = nullptr;
    TGestionCourant<TypePersonneTest>* g = nullptr;

    void SetUp() override
    {
        parAge = xi->CreerIndex(true, {u"Age"_s});
        for (Integer age : {30, 10, 50, 20, 40})
            EXPECT_NE(xi->CreerArticle(Personne(QStringLiteral("p%1").arg(age), age)), 0u);
        // By age: 2 (10), 4 (20), 1 (30), 5 (40), 3 (50).
        g = xi->Gestion();
    }
    TypePersonneTest& Fenetre() { return g->Contenu(); }
};

TEST_F(FixtureCurseur, AccesParNumero)
{
    EXPECT_TRUE(g->Acceder(3));
    EXPECT_EQ(Fenetre().Age, 50);
    EXPECT_EQ(xi->DerniereErreur(), CXiCree);
    EXPECT_FALSE(g->Acceder(0));
    EXPECT_EQ(g->NumeroCourant(), 0u);
    EXPECT_TRUE(Fenetre().Nom.isEmpty());
    EXPECT_EQ(xi->DerniereErreur(), CXiFait);
    EXPECT_EQ(DerniereErreurXiThread, CXiFait);
}

TEST_F(FixtureCurseur, AvancerEtReculerAuxBords)
{
    EXPECT_TRUE(g->Avancer(parAge)) << "sans article courant : le premier";
    EXPECT_EQ(g->NumeroCourant(), 2u);
    EXPECT_FALSE(g->Reculer(parAge)) << "avant le premier : plus rien";
    EXPECT_EQ(g->NumeroCourant(), 0u);
    EXPECT_EQ(xi->DerniereErreur(), CXiFait);
    EXPECT_TRUE(g->Reculer(parAge)) << "sans article courant : le dernier";
    EXPECT_EQ(g->NumeroCourant(), 3u);
    EXPECT_FALSE(g->Avancer(parAge));
    EXPECT_TRUE(g->AccederAuDernier(parAge));
    EXPECT_EQ(g->NumeroCourant(), 3u);
    EXPECT_TRUE(g->AccederParRang(parAge, 3));
    EXPECT_EQ(g->NumeroCourant(), 1u);
    EXPECT_EQ(g->IndexCourant(), parAge);
    EXPECT_FALSE(g->AccederParRang(parAge, 6));
}

struct CasRecherche
{
    Integer Age;
    Integer RangAttendu;
    Cardinal NumeroAttendu;
    Integer StatutAttendu;
};

class RechercheCurseur : public FixtureCurseur, public ::testing::WithParamInterface<CasRecherche>
{
};

TEST_P(RechercheCurseur, StatutDeLaRecherche)
{
    const CasRecherche& cas = GetParam();
    Fenetre() = Personne(QString(), cas.Age);
    EXPECT_EQ(g->Chercher(parAge), cas.RangAttendu);
    EXPECT_EQ(g->NumeroCourant(), cas.NumeroAttendu);
    EXPECT_EQ(xi->DerniereErreur(), cas.StatutAttendu);
    EXPECT_EQ(DerniereErreurXiThread, cas.StatutAttendu);
    if (cas.NumeroAttendu) {
        EXPECT_EQ(Fenetre().Age, xi->Lire(cas.NumeroAttendu).Age);
    }
}

INSTANTIATE_TEST_SUITE_P(Curseur, RechercheCurseur,
                         ::testing::Values(CasRecherche{30, 3, 1, CXiCree}, CasRecherche{25, 3, 1, CXiCleSuivante},
                                           CasRecherche{5, 1, 2, CXiCleSuivante}, CasRecherche{60, 6, 0, CXiFait}));

TEST_F(FixtureCurseur, PileDePositions)
{
    g->Acceder(4);
    g->Sauver();
    g->Acceder(5);
    EXPECT_TRUE(g->Restaurer());
    EXPECT_EQ(g->NumeroCourant(), 4u);
    EXPECT_EQ(Fenetre().Age, 20);
    xi->SetDerniereErreur(CXiCreationRefusee);
    EXPECT_FALSE(g->Restaurer());
    EXPECT_EQ(g->NumeroCourant(), 4u);
    EXPECT_EQ(xi->DerniereErreur(), CXiCreationRefusee) << "pile vide : rien ne change";
    for (Cardinal n = 1; n <= 25; ++n) {
        g->Acceder((n % 5) + 1);
        g->Sauver();
    }
    for (Cardinal n = 25; n >= 1; --n) {
        ASSERT_TRUE(g->Restaurer());
        EXPECT_EQ(g->NumeroCourant(), (n % 5) + 1);
    }
}

TEST_F(FixtureCurseur, FenetreSuitLesChangements)
{
    g->Acceder(1);
    Fenetre().Nom = u"édité"_s;
    EXPECT_TRUE(g->AnnulerModifications());
    EXPECT_EQ(Fenetre().Nom, u"p30"_s);

    // Modified through the table with another record: the window follows.
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"nouveau"_s, 31)));
    EXPECT_EQ(Fenetre().Nom, u"nouveau"_s);
    // Written back from the window itself.
    Fenetre().Nom = u"par la fenêtre"_s;
    EXPECT_TRUE(xi->ModifierArticle(1, Fenetre()));
    EXPECT_EQ(xi->Lire(1).Nom, u"par la fenêtre"_s);

    xi->DebuterTransaction();
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"transitoire"_s, 32)));
    EXPECT_EQ(Fenetre().Nom, u"transitoire"_s);
    xi->AnnulerTransaction();
    EXPECT_EQ(Fenetre().Nom, u"par la fenêtre"_s) << "l'annulation recharge l'article courant";
    EXPECT_EQ(g->IndexCourant(), nullptr);
}

TEST_F(FixtureCurseur, SuppressionDeLArticleCourant)
{
    g->Acceder(5);
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->SupprimerArticle(5));
    EXPECT_EQ(g->NumeroCourant(), 0u);
    EXPECT_TRUE(Fenetre().Nom.isEmpty());
    xi->AnnulerTransaction();
    EXPECT_TRUE(xi->ArticleExiste(5));
    EXPECT_EQ(g->NumeroCourant(), 0u) << "rien n'est rechargé avant un déplacement";

    g->Acceder(2);
    EXPECT_TRUE(xi->SupprimerArticle(4));
    EXPECT_EQ(g->NumeroCourant(), 2u);
    xi->Vider();
    EXPECT_EQ(g->NumeroCourant(), 0u);
}

TEST_F(FixtureCurseur, CreationDepuisLaFenetre)
{
    Fenetre() = Personne(u"créé"_s, 99);
    const Cardinal n = g->CreerEtAcceder();
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(g->NumeroCourant(), 6u);
    EXPECT_EQ(xi->DerniereErreur(), CXiCree);
    EXPECT_EQ(g->CreerEtAcceder(), 0u) << "clé unique déjà prise";
    EXPECT_EQ(g->NumeroCourant(), 6u);
    EXPECT_EQ(xi->DerniereErreur(), CXiCreationRefusee);
}

// The status read after an operation is that of the calling thread's own
// last operation.
TEST(XiCourant, StatutParThread)
{
    TTableTest<TXiPersonnes> xi;
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    EXPECT_EQ(DerniereErreurXiThread, CXiCree);
    Integer statutAutreThread = 99;
    std::thread autre([&] {
        auto* table = Nouveau<TXiPersonnes>();
        EXPECT_FALSE(table->ModifierArticle(4, Personne(u"b"_s)));
        statutAutreThread = DerniereErreurXiThread;
        Liberer(table);
    });
    autre.join();
    EXPECT_EQ(statutAutreThread, CXiModificationArticleInexistant);
    EXPECT_EQ(DerniereErreurXiThread, CXiCree);
}

TEST(XiCourant, TableSansGestionnaire)
{
    auto* xi = Nouveau<TXiCourant>(DecrireEnregistrement<TypePersonneTest>());
    EXPECT_EQ(xi->GestionCourant(), nullptr);
    TypePersonneTest p = Personne(u"a"_s);
    EXPECT_EQ(xi->CreerArticle(&p), 1u);
    EXPECT_TRUE(xi->SupprimerArticle(1));
    Liberer(xi);
}

} // namespace
