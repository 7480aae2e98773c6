#include "core/xi/XiClientIP.h"

#include "core/xi/DbgXi.h"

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
        EXPECT_NE(xi->CreerArticle(Client(10, 10, 500, u"principal"_s)), 0u); // 1: its own parent
        EXPECT_NE(xi->CreerArticle(Client(11, 10, 700, u"fille a"_s)), 0u);   // 2
        EXPECT_NE(xi->CreerArticle(Client(12, 10, 600, u"fille b"_s)), 0u);   // 3
        EXPECT_NE(xi->CreerArticle(Client(20, 20, 600, u"autre"_s)), 0u);     // 4: same server id as 3
        EXPECT_NE(xi->CreerArticle(Client(9, 10, 800, u"fille c"_s)), 0u);    // 5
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
        EXPECT_TRUE(xi->SupprimerArticle(fille));
    EXPECT_TRUE(xi->SupprimerArticle(xi->NumeroDeIdentConnexion(10)));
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
    c.Login = TypeLoginChiffre::Create(u"dupont"_s);
    EXPECT_TRUE(xi->ModifierArticle(n, c));
    TypeClientIP lu;
    EXPECT_TRUE(xi->LireParIdentConnexionServeur(100, n, lu));
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(lu.AdressesIpLocales, TStringDynArray{u"10.0.0.1"_s});
    EXPECT_EQ(lu.Login.GetValeur(), u"dupont"_s);
}

// The managed members of every kind (login, password, version, stream
// format) come back from a rolled-back change as they were.
TEST_F(FixtureClients, AnnulationDUnClientComplet)
{
    TypeClientIP c = xi->Lire(2);
    c.Version.Numeros = {2024, 1, 3};
    c.Login = TypeLoginChiffre::Create(u"martin"_s);
    c.MotDePasse.FValeurChiffree = QByteArray("\x05\x06\x07", 3);
    c.MotDePasse.FModeComparaison = 1;
    c.Statut = TypeStatutConnexion::AutoriseConsult;
    c.InfosFluxDonnees.VersionFormatPaquet = 2;
    c.InfosFluxDonnees.Format[int(TypeSensCommunication::SC_Reception)] = {u"clé"_s, TypeGenreFormatDonnees::GFD_Cryptees, 7};
    ASSERT_TRUE(xi->ModifierArticle(2, c));

    xi->DebuterTransaction();
    TypeClientIP autre = c;
    autre.Version.Numeros = {1};
    autre.Login = TypeLoginChiffre::Create(u"autre"_s);
    autre.MotDePasse.FValeurChiffree.clear();
    autre.InfosFluxDonnees.Format = {};
    ASSERT_TRUE(xi->ModifierArticle(2, autre));
    xi->AnnulerTransaction();

    const TypeClientIP lu = xi->Lire(2);
    EXPECT_EQ(lu.Version.Numeros, (TCardinalDynArray{2024, 1, 3}));
    EXPECT_EQ(lu.Login.GetValeur(), u"martin"_s);
    EXPECT_EQ(lu.MotDePasse.FValeurChiffree, QByteArray("\x05\x06\x07", 3));
    EXPECT_EQ(lu.MotDePasse.FModeComparaison, 1u);
    EXPECT_EQ(lu.Statut, TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(lu.InfosFluxDonnees.Format, c.InfosFluxDonnees.Format);
    EXPECT_EQ(xi->NumeroDeIdentConnexion(11), 2u);
}

// The values are stored and sent by ordinal and written by name: both must
// be those of the communication and login layers.
TEST(XiClientIP, OrdinauxEtNomsDesValeurs)
{
    struct Cas
    {
        PTypeInfo Type;
        Int64 Ordinal;
        const char* Nom;
        Int64 Max;
    };
    const std::vector<Cas> cas = {
        {TypeInfo<TypeGenreApplicationCalvern>(), 1, "GAC_Client", 14},
        {TypeInfo<TypeGenreApplicationCalvern>(), 2, "GAC_ServeurDonnees", 14},
        {TypeInfo<TypeGenreApplicationCalvern>(), 12, "GAC_NotaviaTeacher", 14},
        {TypeInfo<TypeGenreApplicationCalvern>(), 13, "GAC_Indefini", 14},
        {TypeInfo<TypeProduitCalvernSystems>(), 0, "PCV_NONASSIGNE", 10},
        {TypeInfo<TypeProduitCalvernSystems>(), 4, "PCV_OB", 10},
        {TypeInfo<TypeProduitCalvernSystems>(), 5, "PCV_BASEUTILISATEUR", 10},
        {TypeInfo<TypeStatutConnexion>(), 6, "NonAutorise", 9},
        {TypeInfo<TypeStatutConnexion>(), 9, "DemandeAutomatique", 9},
        {TypeInfo<TypeGenreFormatDonnees>(), 1, "GFD_Zippees", 2},
        {TypeInfo<TypeSensCommunication>(), 1, "SC_Reception", 1},
        {TypeInfo<TypeGenreBaseDemandee>(), 5, "GBD_BaseLocaleClient", 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Type->NomValeur(c.Ordinal), QString::fromUtf8(c.Nom));
        EXPECT_EQ(c.Type->MaxValue, c.Max);
        EXPECT_EQ(c.Type->TailleDelphi, 1) << "un octet";
    }
}

// The inspection viewer lists a client: its nested records and arrays are
// described field by field, one text per header.
TEST_F(FixtureClients, ListeDuVisualiseur)
{
    TypeClientIP c = xi->Lire(4);
    c.InfosEmissionFichier.Taille = 4096;
    c.InfosFluxDonnees.Format[int(TypeSensCommunication::SC_Emission)].Genre = TypeGenreFormatDonnees::GFD_Zippees;
    ASSERT_TRUE(xi->ModifierArticle(4, c));
    const QStringList entetes = TDbgXi::EntetesChamps(xi.Xi);
    const QList<QStringList> lignes = TDbgXi::ContenusArticles(xi.Xi, {4});
    ASSERT_EQ(lignes.size(), 1);
    ASSERT_EQ(lignes[0].size(), entetes.size());
    auto valeur = [&](const QString& AChamp) {
        for (qsizetype i = 0; i < entetes.size(); ++i)
            if (entetes[i].section(u' ', 0, 0) == AChamp)
                return lignes[0][i];
        return u"<absent>"_s;
    };
    EXPECT_EQ(valeur(u"Host"_s), u"autre"_s);
    EXPECT_EQ(valeur(u"InfosEmissionFichier.Taille"_s), u"4096"_s);
    EXPECT_EQ(valeur(u"InfosFluxDonnees.Format[0].Genre"_s), u"GFD_Zippees"_s);
    EXPECT_EQ(valeur(u"IdentConnexionServeur"_s), u"600"_s);
}

} // namespace
