#include "platform/TestAccesInternet.h"

#include "core/trace/Traceurs.h"

#include "support/ServeurHttpEssai.h"
#include "support/ServeurTLSEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TLibererObjet
{
    void operator()(TObject* AObjet) const { Liberer(AObjet); }
};

// A tracer in memory and the text it holds.
struct TTrace
{
    std::unique_ptr<TCustomTraceur, TLibererObjet> Traceur{Nouveau<TCustomTraceur>(QString())};
    QString Texte() const
    {
        TStream* s = Traceur->Stream();
        QByteArray octets(qsizetype(s->Size()), '\0');
        const Int64 position = s->Position();
        s->SetPosition(0);
        s->Read(octets.data(), octets.size());
        s->SetPosition(position);
        return QString::fromUtf8(octets);
    }
};

const QByteArray Reponse404 = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const QByteArray Reponse200 = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

// The sites of the test on loopback; the authority of its HTTPS peers trusted.
class AccesInternet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPki.Dossier.isValid());
        FAvant = TParametresTestAccesInternet::Courants();
        qputenv("SSL_CERT_FILE", FPki.FichierCA.toLocal8Bit());
        qputenv("SSL_CERT_DIR", FPki.Dossier.path().toLocal8Bit());
    }
    void TearDown() override
    {
        TParametresTestAccesInternet::Courants() = FAvant;
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
    }
    static TypeSiteTest Site(Word AHttp, Word AHttps) { return {QStringLiteral("127.0.0.1"), AHttp, AHttps}; }
    // A port nobody listens on.
    static Word PortFerme()
    {
        TServeurHttpEssai s(Reponse200, 0);
        const Word p = s.Port();
        TypeResultatRequete r;
        TesterRequeteSite(nullptr, false, QStringLiteral("127.0.0.1"), QStringLiteral("/"), false, r, nullptr, p);
        return p;
    }
    TPki FPki;
    TParametresTestAccesInternet FAvant;
};

TEST_F(AccesInternet, SiteEditeurQuiRepond404AtteintMaisNonAccessible)
{
    TServeurHttpEssai http(Reponse404);
    TServeurHttpsEssai https(FPki, TDemandeCertificat::Aucune);
    TParametresTestAccesInternet::Courants().SiteEditeur = Site(http.Port(), https.Port());
    TParametresTestAccesInternet::Courants().SitesTest = {{QStringLiteral("jamais-essaye.invalid")}};
    TTrace trace;
    QStringList informations;
    TProgressionTestInternet progression{nullptr, [&](const QString& t) { informations.append(t); }};
    TResultatAccesReelSite site;
    const TypeResultatsTestInternet r
        = TesterAccesInternet(nullptr, false, trace.Traceur.get(), &progression, &site, true);
    for (const TypeResultatTestInternet m :
         {TypeResultatTestInternet::RTI_DnsOK, TypeResultatTestInternet::RTI_DnsOKEditeur,
          TypeResultatTestInternet::RTI_HttpOK, TypeResultatTestInternet::RTI_HttpOKEditeur,
          TypeResultatTestInternet::RTI_HttpsOK, TypeResultatTestInternet::RTI_HttpsOKEditeur,
          TypeResultatTestInternet::RTI_SiteOK, TypeResultatTestInternet::RTI_SiteOKEditeur})
        EXPECT_TRUE(r.Contient(m)) << int(m);
    EXPECT_EQ(informations, QStringList{QStringLiteral("Tentative d'accès au site d'Calvern-Systems")});
    EXPECT_FALSE(site.SiteAccessible());
    EXPECT_EQ(site.GetDetails(),
              QStringLiteral("Test protocole http : Code retour = 404 (Not Found)\r\nTest protocole https : Ok"));
    EXPECT_TRUE(http.Requete.startsWith("GET /trs.html HTTP/1.1\r\n"));
    const QString texte = trace.Texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("Test http sur http://127.0.0.1")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Code http 404 (Not Found)")));
    EXPECT_FALSE(texte.contains(QStringLiteral("jamais-essaye")));
}

// The maker's site answers in HTTP only: the public sites are tried and
// the configuration works once one of them answers in both.
TEST_F(AccesInternet, SiteEditeurSansHttpsFaitEssayerLesSitesDeTest)
{
    const Word ferme = PortFerme();
    TServeurHttpEssai httpEditeur(Reponse200);
    TServeurHttpEssai httpTest(Reponse200);
    TServeurHttpsEssai httpsTest(FPki, TDemandeCertificat::Aucune);
    TParametresTestAccesInternet::Courants().SiteEditeur = Site(httpEditeur.Port(), ferme);
    TParametresTestAccesInternet::Courants().SitesTest = {{QStringLiteral("nom-absent.invalid")},
                                                          Site(httpTest.Port(), httpsTest.Port())};
    TTrace trace;
    QStringList informations;
    TProgressionTestInternet progression{nullptr, [&](const QString& t) { informations.append(t); }};
    TResultatAccesReelSite site;
    const TypeResultatsTestInternet r
        = TesterAccesInternet(nullptr, false, trace.Traceur.get(), &progression, &site, true);
    EXPECT_TRUE(r.Contient(TypeResultatTestInternet::RTI_HttpOKEditeur));
    EXPECT_FALSE(r.Contient(TypeResultatTestInternet::RTI_HttpsOKEditeur));
    EXPECT_FALSE(r.Contient(TypeResultatTestInternet::RTI_SiteOKEditeur));
    EXPECT_TRUE(r.Contient(TypeResultatTestInternet::RTI_SiteOK));
    EXPECT_EQ(informations.size(), 3);
    EXPECT_EQ(informations.value(2), QStringLiteral("Tentative d'accès au site de test n°2"));
    EXPECT_FALSE(site.ResultatRequeteHttps().TexteException.isEmpty());
    EXPECT_TRUE(site.GetDetails().contains(QStringLiteral("Test protocole https : Erreur = Échec de la requête http")));
    EXPECT_TRUE(trace.Texte().contains(QStringLiteral("Échec de la résolution DNS de nom-absent.invalid (0x")));
    EXPECT_TRUE(trace.Texte().contains(QStringLiteral("La connexion a échoué à partir de ce poste.")));
}

TEST_F(AccesInternet, NomQuiNeSeResoutPasDonneUnResultatVide)
{
    TParametresTestAccesInternet::Courants().SiteEditeur = {QStringLiteral("nom-absent.invalid")};
    TParametresTestAccesInternet::Courants().SitesTest = {};
    TTrace trace;
    EXPECT_TRUE(TesterSessionCourante(false, trace.Traceur.get(), nullptr).EstVide());
    const QString texte = trace.Texte();
    EXPECT_TRUE(texte.contains(QString(47, u'*')));
    EXPECT_TRUE(texte.contains(QStringLiteral(" Test sur session WinHttp courante")));
    EXPECT_TRUE(texte.contains(QStringLiteral(" Utilisateur windows : ")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Échec de la résolution DNS de nom-absent.invalid (0x")));
}

TEST_F(AccesInternet, ConfigurationDuSystemeRetenueQuandElleFonctionne)
{
    TServeurHttpEssai http(Reponse200);
    TServeurHttpsEssai https(FPki, TDemandeCertificat::Aucune);
    TParametresTestAccesInternet::Courants().SiteEditeur = Site(http.Port(), https.Port());
    TTrace trace;
    QStringList titres;
    TProgressionTestInternet progression{[&](const QString& t) { titres.append(t); }, nullptr};
    TypeInfoProxyHttp info;
    info.GenreConfig = 3;
    ASSERT_TRUE(TrouverConfigurationProxy(info, false, false, trace.Traceur.get(), &progression));
    EXPECT_EQ(info.GenreConfig, 0u);
    EXPECT_EQ(titres, QStringList{QStringLiteral("Tests avec les paramètres du système")});
    EXPECT_TRUE(trace.Texte().contains(QStringLiteral("Test avec proxy : ")));
}

TEST(PreferencesFirefox, TexteDuProxy)
{
    const struct
    {
        QStringList Lignes;
        bool Trouve;
        const char* Proxy;
    } cas[] = {
        {{"user_pref(\"network.proxy.http\", \"proxy.ecole\");", "user_pref(\"network.proxy.http_port\", 0);"},
         true, "http=proxy.ecole"},
        {{"user_pref(\"network.proxy.http\", \" proxy.ecole \");", "user_pref(\"network.proxy.http_port\", 3128);",
          "user_pref(\"network.proxy.ssl\", \"PROXY.ecole\");", "user_pref(\"network.proxy.ssl_port\", 3128);"},
         true, "proxy.ecole:3128"},
        {{"user_pref(\"network.proxy.http\", \"a\");", "user_pref(\"network.proxy.http_port\", 1);",
          "user_pref(\"network.proxy.ssl\", \"b\");", "user_pref(\"network.proxy.ssl_port\", 2);"},
         true, "http=a:1;https=b:2"},
        {{"user_pref(\"network.proxy.ssl\", \"b\");", "user_pref(\"network.proxy.autoconfig_url\", \"http://x/p.pac\");"},
         false, ""},
        {{"  user_pref(\"network.proxy.http\", \"decale\");"}, false, ""},
    };
    for (const auto& c : cas) {
        TypeInfoProxyHttp info;
        EXPECT_EQ(InfoProxyDepuisFirefox(LirePreferencesProxyFirefox(c.Lignes), info), c.Trouve) << c.Lignes.join(u'|').toStdString();
        EXPECT_EQ(info.ServeurProxy, QString::fromLatin1(c.Proxy));
        EXPECT_EQ(info.GenreConfig, c.Trouve ? 3u : 0u);
    }
    const TypePreferencesProxyFirefox p = LirePreferencesProxyFirefox(
        {"user_pref(\"network.proxy.no_proxies_on\", \"localhost, .ecole\");",
         "user_pref(\"network.proxy.autoconfig_url\", \"http://x/p.pac\");"});
    EXPECT_EQ(p.PasDeProxyPour, QStringLiteral("localhost, .ecole"));
    EXPECT_EQ(p.UrlAutoConfig, QStringLiteral("http://x/p.pac"));
    TypeOptionsAutoConfigProxyHttp pac;
    pac.Options = 2;
    pac.UrlFichierPac = p.UrlAutoConfig;
    TypeInfoProxyHttp info;
    EXPECT_FALSE(TrouverProxyPourUrl(pac, info));
}

TEST(DroitsServiceCertificats, SansObjetIci)
{
    EXPECT_EQ(VerifierDroitsCryptSvc(), 2);
    CorrigerDroitsCryptSvc();
}

} // namespace
