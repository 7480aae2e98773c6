#pragma once
// A one-shot HTTP peer on an ephemeral loopback port: reads one request
// (head and Content-Length body), waits ADelaiMs, answers AReponse and
// closes. The wait is bounded; a client that left is not an error.

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

class TServeurHttpEssai
{
public:
    explicit TServeurHttpEssai(QByteArray AReponse, int ADelaiMs = 0) : FReponse(std::move(AReponse)), FDelaiMs(ADelaiMs)
    {
        FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    ~TServeurHttpEssai()
    {
        FFil.join();
        ::close(FEcoute);
    }
    TServeurHttpEssai(const TServeurHttpEssai&) = delete;
    TServeurHttpEssai& operator=(const TServeurHttpEssai&) = delete;

    quint16 Port() const { return FPort; }
    QString Url(const QString& AChemin = QStringLiteral("/rapport-erreur.php")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(AChemin);
    }
    QByteArray Requete;

private:
    void Servir()
    {
        pollfd p{FEcoute, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1)
            return;
        const int s = ::accept(FEcoute, nullptr, nullptr);
        if (s < 0)
            return;
        char tampon[4096];
        qsizetype attendu = -1;
        while (true) {
            pollfd q{s, POLLIN, 0};
            if (::poll(&q, 1, 10000) != 1)
                break;
            const ssize_t n = ::recv(s, tampon, sizeof tampon, 0);
            if (n <= 0)
                break;
            Requete.append(tampon, n);
            const qsizetype fin = Requete.indexOf("\r\n\r\n");
            if (fin >= 0 && attendu < 0) {
                const qsizetype i = Requete.toLower().indexOf("content-length:");
                attendu = fin + 4
                          + (i >= 0 ? Requete.mid(i + 15, Requete.indexOf("\r\n", i) - i - 15).trimmed().toLongLong() : 0);
            }
            if (attendu >= 0 && Requete.size() >= attendu)
                break;
        }
        if (FDelaiMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(FDelaiMs));
        ::send(s, FReponse.constData(), size_t(FReponse.size()), MSG_NOSIGNAL);
        ::close(s);
    }

    QByteArray FReponse;
    int FDelaiMs;
    int FEcoute;
    quint16 FPort;
    std::thread FFil;
};
