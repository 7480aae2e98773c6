#include "platform/SessionWinHttp.h"
#include "platform/Type_UrlDecomposee.h"

#include <gtest/gtest.h>

namespace {

struct CasUrl
{
    const char* Url;
    const char* Protocole;
    bool Https;
    const char* Serveur;
    Word Port;
    const char* Identifiant;
    const char* MotDePasse;
    const char* Chemin;
    const char* Extra;
    const char* Rejoint; // the URL joined back from the fields
};

TEST(TypeUrlDecomposee, DecoupageEtJointure)
{
    const CasUrl cas[] = {
        {"HTTPS://Serveur.exemple.fr/api/v1?x=1&y=2#fin", "https", true, "Serveur.exemple.fr", 443, "", "", "/api/v1",
         "?x=1&y=2#fin", "https://Serveur.exemple.fr/api/v1?x=1&y=2#fin"},
        {"http://h:8080", "http", false, "h", 8080, "", "", "", "", "http://h:8080"},
        {"ftp://jean:s3cret@depot:2121/pub/a.zip", "ftp", false, "depot", 2121, "jean", "s3cret", "/pub/a.zip", "",
         "ftp://jean:s3cret@depot:2121/pub/a.zip"},
        {"ws2://h/p", "ws2", false, "h", 80, "", "", "/p", "", "ws2://h/p"},
        {"https://u@[2001:db8::1]:8443/x", "https", true, "[2001:db8::1]", 8443, "u", "", "/x", "",
         "https://u@[2001:db8::1]:8443/x"},
        {"http://a:b@c@h/p", "http", false, "h", 80, "a", "b@c", "/p", "", nullptr},
    };
    for (const CasUrl& c : cas) {
        TypeUrlDecomposee u;
        ASSERT_TRUE(u.TrySetUrlComplete(QString::fromUtf8(c.Url))) << c.Url;
        EXPECT_EQ(u.Protocole, QString::fromUtf8(c.Protocole)) << c.Url;
        EXPECT_EQ(u.Https, c.Https) << c.Url;
        EXPECT_EQ(u.NomServeur, QString::fromUtf8(c.Serveur)) << c.Url;
        EXPECT_EQ(u.PortTcp, c.Port) << c.Url;
        EXPECT_EQ(u.Identifiant, QString::fromUtf8(c.Identifiant)) << c.Url;
        EXPECT_EQ(u.MotDePasse, QString::fromUtf8(c.MotDePasse)) << c.Url;
        EXPECT_EQ(u.ParamUrl, QString::fromUtf8(c.Chemin)) << c.Url;
        EXPECT_EQ(u.ExtraInfo, QString::fromUtf8(c.Extra)) << c.Url;
        QString rejoint;
        // A password holding "@" would change the host once joined: refused.
        EXPECT_EQ(u.TryGetUrlComplete(rejoint), c.Rejoint != nullptr) << c.Url;
        EXPECT_EQ(rejoint, QString::fromUtf8(c.Rejoint ? c.Rejoint : "")) << c.Url;
    }
}

TEST(TypeUrlDecomposee, TextesRefusesSansToucherAuxChamps)
{
    for (const char* url : {"serveur/chemin", "mailto:x@y", "http:/h/p", "http://:80/p", "http://h:8x/p",
                            "http://h:65536/", "http://[::1/p", "-x://h/"}) {
        TypeUrlDecomposee u;
        u.NomServeur = QStringLiteral("avant");
        EXPECT_FALSE(u.TrySetUrlComplete(QString::fromUtf8(url))) << url;
        EXPECT_EQ(u.NomServeur, QStringLiteral("avant")) << url;
        EXPECT_THROW(u.SetUrlComplete(QString::fromUtf8(url)), EExceptionWinhttp) << url;
    }
    TypeUrlDecomposee u;
    EXPECT_FALSE(u.TrySetUrlComplete("serveur/chemin"));
    EXPECT_EQ(u.Protocole, QString());
    u.Protocole = QStringLiteral("xyz");
    EXPECT_FALSE(u.TrySetUrlComplete("mailto:x@y"));
    EXPECT_EQ(u.Protocole, QStringLiteral("mailto"));
}

TEST(TypeUrlDecomposee, JointureRefuseeDonneUnTexteVide)
{
    TypeUrlDecomposee u;
    QString url = QStringLiteral("ancien");
    EXPECT_FALSE(u.TryGetUrlComplete(url));
    EXPECT_EQ(url, QString());
    try {
        u.GetUrlComplete();
        ADD_FAILURE();
    } catch (const EExceptionWinhttp& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Échec de la requête http (WinHttpCreateUrl - 0x")));
    }
    u.NomServeur = QStringLiteral("h/x");
    EXPECT_FALSE(u.TryGetUrlComplete(url));
    u.NomServeur = QStringLiteral("h");
    u.ParamUrl = QStringLiteral("p");
    u.PortTcp = 80;
    EXPECT_EQ(u.GetUrlComplete(), QStringLiteral("http://h/p"));
}

TEST(TypeUrlDecomposee, AuthentificationBasiqueEnWindows1252)
{
    TypeUrlDecomposee u;
    EXPECT_EQ(u.AuthentificationBasique(), QString());
    ASSERT_TRUE(u.TrySetUrlComplete("https://Aladdin:open sesame@h/"));
    EXPECT_EQ(u.AuthentificationBasique(), QStringLiteral("Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="));
    EXPECT_EQ(Base64Ansi(QStringLiteral("é€")), QStringLiteral("6YA=")); // E9 80 in code page 1252
}

TEST(EExceptionWinhttp, Messages)
{
    EXPECT_EQ(EExceptionWinhttp(0, "x").Message(), QStringLiteral("Échec de la requête http"));
    EXPECT_EQ(EExceptionWinhttp(12178, "WinHttpOpen").Message(),
              QStringLiteral("Échec de la requête http (WinHttpOpen - 0x00002F92) : "
                             "Auncun proxy n'a pu être localisé pour l'URL spécifiée."));
    EXPECT_EQ(EExceptionWinhttp(12153, "").Message(),
              QStringLiteral("Échec de la requête http (0x00002F79) : Entête HTTP invalide."));
    EXPECT_EQ(EExceptionWinhttp(7, "", "Connexion refusée").Message(),
              QStringLiteral("Échec de la requête http (0x00000007) : Connexion refusée"));
    EXPECT_EQ(EExceptionWinhttp(99999, "").Code(), 99999u);
}

} // namespace
