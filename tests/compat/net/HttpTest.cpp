#include "compat/net/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

// A one-shot HTTP peer on loopback: reads one request, answers AReponse.
class TServeurEssai
{
public:
    explicit TServeurEssai(QByteArray AReponse) : FReponse(std::move(AReponse))
    {
        FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(FEcoute, 1);
        socklen_t l = sizeof a;
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &l);
        FPort = ntohs(a.sin_port);
        FFil = std::thread([this] { Servir(); });
    }
    ~TServeurEssai()
    {
        FFil.join();
        ::close(FEcoute);
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/rapport-erreur.php").arg(FPort); }
    QByteArray Requete;

private:
    void Servir()
    {
        const int s = ::accept(FEcoute, nullptr, nullptr);
        if (s < 0)
            return;
        char tampon[4096];
        qsizetype attendu = -1;
        while (true) {
            const ssize_t n = ::recv(s, tampon, sizeof tampon, 0);
            if (n <= 0)
                break;
            Requete.append(tampon, n);
            const qsizetype fin = Requete.indexOf("\r\n\r\n");
            if (fin >= 0 && attendu < 0) {
                const qsizetype i = Requete.toLower().indexOf("content-length:");
                attendu = fin + 4 + (i >= 0 ? Requete.mid(i + 15, Requete.indexOf("\r\n", i) - i - 15).trimmed().toLongLong() : 0);
            }
            if (attendu >= 0 && Requete.size() >= attendu)
                break;
        }
        ::send(s, FReponse.constData(), size_t(FReponse.size()), 0);
        ::close(s);
    }

    QByteArray FReponse;
    int FEcoute;
    quint16 FPort;
    std::thread FFil;
};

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
