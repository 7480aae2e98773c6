#include "compat/net/Http.h"

#include "support/ServeurHttpEssai.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

struct CasReponse
{
    const char* Reponse;
    Integer Statut;
    const char* Version;
    const char* Raison;
    qsizetype TailleCorps;
};

TEST(HttpReponse, StatutRaisonEtCorpsSansSuivreLesRedirections)
{
    const QByteArray corps8192(8192, 'z');
    const QByteArray avec8192 = "HTTP/1.1 200 OK\r\nContent-Length: 8192\r\n\r\n" + corps8192;
    const CasReponse cas[] = {
        {"HTTP/1.1 204 No Content\r\n\r\n", 204, "HTTP/1.1", "No Content", 0},
        {"HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/ailleurs\r\nContent-Length: 0\r\n\r\n", 302, "HTTP/1.1",
         "Found", 0},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnon", 404, "HTTP/1.1", "Not Found", 3},
        {avec8192.constData(), 200, "HTTP/1.1", "OK", 8192},
    };
    for (const CasReponse& c : cas) {
        TServeurHttpEssai serveur(QByteArray(c.Reponse));
        TypeRequeteHttp r;
        r.Url = serveur.Url();
        const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
        ASSERT_TRUE(reponse.Recue) << reponse.Erreur.toStdString();
        EXPECT_EQ(reponse.Statut, c.Statut);
        EXPECT_EQ(reponse.Version, QString::fromLatin1(c.Version));
        EXPECT_EQ(reponse.Raison, QString::fromLatin1(c.Raison));
        EXPECT_EQ(reponse.Corps.size(), c.TailleCorps);
    }
}

// The proxy diagnosis needs the version and every header whole.
TEST(HttpReponse, EnTetesEntiersDUnProxyHttp10)
{
    const QByteArray longue(600, 'a');
    TServeurHttpEssai serveur("HTTP/1.0 407 Proxy Authentication Required\r\nServer: squid/2.6.STABLE21\r\n"
                              "Proxy-Authenticate: NTLM\r\nX-Long: "
                              + longue + "\r\nVia: 1.0 proxy (squid/2.6.STABLE21)\r\nContent-Length: 0\r\n\r\n");
    TypeRequeteHttp r;
    r.Url = serveur.Url();
    r.EnTetes = {"X-Appelant: 1", "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="};
    const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
    ASSERT_TRUE(reponse.Recue);
    EXPECT_EQ(reponse.Statut, 407);
    EXPECT_EQ(reponse.Version, QStringLiteral("HTTP/1.0"));
    EXPECT_TRUE(reponse.EnTetes.contains("Proxy-Authenticate: NTLM\r\n"));
    EXPECT_TRUE(reponse.EnTetes.contains("X-Long: " + longue + "\r\n"));
    EXPECT_TRUE(reponse.EnTetes.contains("(squid/2.6"));
    const qsizetype appelant = serveur.Requete.indexOf("X-Appelant: 1\r\n");
    const qsizetype basique = serveur.Requete.indexOf("Authorization: Basic ");
    EXPECT_GE(appelant, 0);
    EXPECT_GT(basique, appelant);
}

TEST(HttpReponse, DelaiDeReceptionEtInterruption)
{
    {
        TServeurHttpEssai serveur("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 1000);
        TypeRequeteHttp r;
        r.Url = serveur.Url();
        r.DelaiConnexion = 200;
        r.DelaiEnvoi = 100;
        r.DelaiReception = 300;
        const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
        EXPECT_FALSE(reponse.Recue);
        EXPECT_FALSE(reponse.Erreur.isEmpty());
        EXPECT_FALSE(reponse.Interrompue);
    }
    TServeurHttpEssai serveur("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 1000);
    TypeRequeteHttp r;
    r.Url = serveur.Url();
    QElapsedTimer depuis;
    depuis.start();
    r.Interrompre = [&] { return depuis.elapsed() > 100; };
    const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
    EXPECT_FALSE(reponse.Recue);
    EXPECT_TRUE(reponse.Interrompue);
}

} // namespace
