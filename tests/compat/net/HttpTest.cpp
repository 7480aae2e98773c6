#include "compat/net/Http.h"

#include "support/ServeurHttpEssai.h"

#include <gtest/gtest.h>


#include <string>

namespace {

using TServeurEssai = TServeurHttpEssai;

TEST(Http, PostSendsItsHeadersAndBodyAndReadsTheStatus)
{
    TServeurEssai serveur("HTTP/1.1 201 Created\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    TypeRequeteHttp r;
    r.Methode = QStringLiteral("POST");
    r.Url = serveur.Url();
    r.EnTetes << "Content-Type: application/xml; charset=\"utf-8\"";
    r.Corps = "<RapportErreur/>";
    const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
    EXPECT_TRUE(reponse.Recue) << reponse.Erreur.toStdString();
    EXPECT_EQ(reponse.Statut, 201);
    EXPECT_TRUE(reponse.EstSucces());
    EXPECT_EQ(reponse.Corps, QByteArray("ok"));
    EXPECT_TRUE(serveur.Requete.startsWith("POST /rapport-erreur.php HTTP/1.1\r\n"));
    EXPECT_TRUE(serveur.Requete.contains("\r\nContent-Type: application/xml; charset=\"utf-8\"\r\n"));
    EXPECT_TRUE(serveur.Requete.endsWith("\r\n\r\n<RapportErreur/>"));
}

TEST(Http, StatusOutsideTwoHundredsIsNotASuccess)
{
    TServeurEssai serveur("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    TypeRequeteHttp r;
    r.Url = serveur.Url();
    const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
    EXPECT_TRUE(reponse.Recue);
    EXPECT_EQ(reponse.Statut, 500);
    EXPECT_FALSE(reponse.EstSucces());
}

TEST(Http, AnswerBeyondTheCapFails)
{
    TServeurEssai serveur("HTTP/1.1 200 OK\r\nContent-Length: 64\r\nConnection: close\r\n\r\n" + QByteArray(64, 'x'));
    TypeRequeteHttp r;
    r.Url = serveur.Url();
    r.TailleMaxReponse = 16;
    const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
    EXPECT_FALSE(reponse.Recue);
    EXPECT_FALSE(reponse.EstSucces());
    EXPECT_EQ(reponse.Erreur, QStringLiteral("Réponse trop longue"));
}

TEST(Http, OtherSchemesAndUnreachablePeersFailWithAReason)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http://127.0.0.1:1/"}) {
        TypeRequeteHttp r;
        r.Url = QString::fromLatin1(url);
        r.DelaiConnexion = 2000;
        const TypeReponseHttp reponse = EnvoyerRequeteHttp(r);
        EXPECT_FALSE(reponse.Recue) << url;
        EXPECT_FALSE(reponse.Erreur.isEmpty()) << url;
    }
}

} // namespace
