#include "compat/net/ProxySysteme.h"

#include <gtest/gtest.h>

namespace {

TEST(ProxySysteme, PremiereReponseHttp)
{
    const struct
    {
        QList<QString> Reponses;
        const char* Attendu;
    } cas[] = {
        {{QStringLiteral("direct://")}, ""},
        {{QStringLiteral("http://proxy.exemple:3128"), QStringLiteral("direct://")}, "proxy.exemple:3128"},
        {{QStringLiteral("socks://s.exemple:1080"), QStringLiteral("http://p.exemple")}, "p.exemple:80"},
        {{QStringLiteral("socks://s.exemple:1080"), QStringLiteral("direct://"), QStringLiteral("http://p:1")}, ""},
        {{}, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PremierProxyHttp(c.Reponses), QString::fromLatin1(c.Attendu));
}

TEST(ProxySysteme, ListesDeProxiesParSchema)
{
    const struct
    {
        const char* Liste;
        const char* Schema;
        const char* Attendu;
    } cas[] = {
        {"p.exemple:3128", "https", "p.exemple:3128"},
        {"http=a:1;https=b:2", "http", "a:1"},
        {"http=a:1;https=b:2", "https", "b:2"},
        {"http=a:1", "https", ""},
        {"HTTPS=b:2 c:3", "https", "b:2"},
        {"http=a:1 c:3", "https", "c:3"},
        {"", "http", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ProxyDeLaListe(QString::fromLatin1(c.Liste), QString::fromLatin1(c.Schema)),
                  QString::fromLatin1(c.Attendu))
            << c.Liste << " " << c.Schema;
    EXPECT_EQ(ListeSansProxyPourCurl(QStringLiteral("*.interne; 10.0.0.1 ,x")), QStringLiteral("*.interne,10.0.0.1,x"));
}

// The environment's settings, read at each question.
TEST(ProxySysteme, EnvironnementEtExceptions)
{
    const QByteArray avant = qgetenv("http_proxy");
    const QByteArray avantNo = qgetenv("no_proxy");
    qputenv("http_proxy", "http://proxy.exemple:3128");
    qputenv("no_proxy", "interne.exemple");
    QString proxy;
    EXPECT_TRUE(ProxySystemePourUrl(QStringLiteral("http://www.exemple.fr/trs.html"), proxy));
    EXPECT_EQ(proxy, QStringLiteral("proxy.exemple:3128"));
    EXPECT_FALSE(ProxySystemePourUrl(QStringLiteral("http://interne.exemple/"), proxy));
    EXPECT_TRUE(proxy.isEmpty());
    qunsetenv("http_proxy");
    EXPECT_FALSE(ProxySystemePourUrl(QStringLiteral("http://www.exemple.fr/"), proxy));
    if (avant.isEmpty())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", avant);
    if (avantNo.isEmpty())
        qunsetenv("no_proxy");
    else
        qputenv("no_proxy", avantNo);
}

} // namespace
