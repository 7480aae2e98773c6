#include "core/xi/XiClientIP.h"

#include "SupportXi.h"

namespace {

TypeClientIP Client(Integer AIdent, Integer AParent, Integer AServeur, const QString& AHost = QString())
{
    TypeClientIP c;
    c.IdentConnexion = AIdent;
    c.IdentConnexionParent = AParent;
    c.IdentConnexionServeur = AServeur;
    c.Host = AHost;
    return c;
}

TEST(XiClientIP, TableVide)
{
    TTableTest<TXiClientIP> xi;
    EXPECT_EQ(xi->NumeroDeIdentConnexion(5), 0u);
    Cardinal n = 99;
    TypeClientIP c = Client(1, 1, 1, u"restes"_s);
    EXPECT_FALSE(xi->LireParIdentConnexion(5, n, c));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(c.Host.isEmpty());
    n = 99;
    EXPECT_FALSE(xi->LireParIdentConnexionServeur(5, n, c));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(xi->NumerosConnexionsFilles(5).isEmpty());
}

struct FixtureClients : ::testing::Test
{
    TTableTest<TXiClientIP> xi;
    void SetUp() override
    {
        xi->CreerArticle(Client(10, 10, 500, u"principal"_s)); // 1: its own parent
        xi->CreerArticle(Client(11, 10, 700, u"fille a"_s));   // 2
        xi->CreerArticle(Client(12, 10, 600, u"fille b"_s));   // 3
        xi->CreerArticle(Client(20, 20, 600, u"autre"_s));     // 4: same server id as 3
        xi->CreerArticle(Client(9, 10, 800, u"fille c"_s));    // 5
    }
};

TEST_F(FixtureClients, ParIdentifiantDeConnexion)
{
    EXPECT_EQ(xi->NumeroDeIdentConnexion(12), 3u);
    Cardinal n = 0;
    TypeClientIP c;
    EXPECT_TRUE(xi->LireParIdentConnexion(20, n, c));
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(c.Host, u"autre"_s);
    EXPECT_FALSE(xi->LireParIdentConnexion(13, n, c));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(c.Host.isEmpty());
}

TEST_F(FixtureClients, ParIdentifiantServeurLePremierDansLIndex)
{
    Cardinal n = 0;
    TypeClientIP c;
    EXPECT_TRUE(xi->LireParIdentConnexionServeur(600, n, c));
    EXPECT_EQ(n, 3u) << "IdentConnexion 12 avant 20";
    EXPECT_EQ(c.Host, u"fille b"_s);
    EXPECT_EQ(c.IdentConnexion, 12);
    EXPECT_FALSE(xi->LireParIdentConnexionServeur(650, n, c));
    EXPECT_EQ(n, 0u);
}

TEST_F(FixtureClients, ConnexionsFilles)
{
    EXPECT_EQ(xi->NumerosConnexionsFilles(10), (TCardinalDynArray{5, 2, 3})) << "ordre de l'index, sans le parent lui-même";
    EXPECT_TRUE(xi->NumerosConnexionsFilles(20).isEmpty());
    // Removing a client after its children, as the server does, never
    // comes back to the client itself.
    for (Cardinal fille : xi->NumerosConnexionsFilles(10))
        xi->SupprimerArticle(fille);
    xi->SupprimerArticle(xi->NumeroDeIdentConnexion(10));
    EXPECT_EQ(xi->GetNumerosArticles(), (TCardinalDynArray{4}));
    EXPECT_EQ(xi->NumeroDeIdentConnexion(12), 0u);
}

TEST_F(FixtureClients, ModificationDUnClient)
{
    Cardinal n = 0;
    TypeClientIP c;
    ASSERT_TRUE(xi->LireParIdentConnexion(11, n, c));
    c.IdentConnexionServeur = 100;
    c.AdressesIpLocales = {u"10.0.0.1"_s};
    c.Login.FValeurChiffree = QByteArray("\x01\x02", 2);
    EXPECT_TRUE(xi->ModifierArticle(n, c));
    TypeClientIP lu;
    EXPECT_TRUE(xi->LireParIdentConnexionServeur(100, n, lu));
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(lu.AdressesIpLocales, TStringDynArray{u"10.0.0.1"_s});
    EXPECT_EQ(lu.Login.FValeurChiffree.size(), 2);
}

} // namespace
