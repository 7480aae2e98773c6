#include "platform/ServiceRequeteHttpThreadSecondaire.h"

#include "platform/SessionWinHttp.h"

#include "support/ServeurHttpEssai.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class TServiceEssai : public TServiceRequeteHttpThreadSecondaire
{
    CV_CLASSE(TServiceEssai, TServiceRequeteHttpThreadSecondaire)

public:
    TServiceEssai() = default;
    QByteArray Reponse;
    QString TypeMime;
    std::unique_ptr<Exception> Erreur;
    int Appels = 0;

    // The idle processing of the main thread, bounded.
    void AttendreFin()
    {
        for (int i = 0; i < 500 && !Scruter(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

protected:
    void TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime, std::unique_ptr<Exception> AException) override
    {
        ++Appels;
        Reponse = AReponse;
        TypeMime = ATypeMime;
        Erreur = std::move(AException);
    }
};

struct CasFond
{
    const char* Reponse;
    const char* Erreur; // nullptr: none
    const char* Corps;
};

TEST(RequeteHttpThreadSecondaire, ReponsesRemiseAuServiceSurLeFilPrincipal)
{
    const CasFond cas[] = {
        {"HTTP/1.1 204 No Content\r\n\r\n", nullptr, ""},
        {"HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 4\r\n\r\nvoir", "Found", "voir"},
        {"HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: 3\r\n\r\nnon", "Not Found", "non"},
    };
    for (const CasFond& c : cas) {
        TServeurHttpEssai serveur(QByteArray(c.Reponse));
        TServiceEssai* service = Nouveau<TServiceEssai>();
        service->LancerRequete(Nouveau<TThreadRequeteHttp>(serveur.Url(), QStringLiteral("GET"), QString(), QByteArray(),
                                                           0, 2000, 2000, 2000));
        service->AttendreFin();
        EXPECT_EQ(service->Appels, 1);
        EXPECT_EQ(service->Reponse, QByteArray(c.Corps));
        if (c.Erreur) {
            ASSERT_TRUE(service->Erreur);
            EXPECT_EQ(service->Erreur->Message(), QString::fromLatin1(c.Erreur));
        } else {
            EXPECT_FALSE(service->Erreur);
        }
        Liberer(service);
    }
}

TEST(RequeteHttpThreadSecondaire, AuthentificationBasiqueApresLesEntetesEtUrlInvalide)
{
    TServeurHttpEssai serveur("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    TServiceEssai* service = Nouveau<TServiceEssai>();
    QString url = serveur.Url();
    url.replace(QStringLiteral("http://"), QStringLiteral("http://jean:secret@"));
    service->LancerRequete(Nouveau<TThreadRequeteHttp>(url, QStringLiteral("POST"), QStringLiteral("X-Appel: 1"),
                                                       QByteArray("corps"), 0, 2000, 2000, 2000));
    service->AttendreFin();
    EXPECT_FALSE(service->Erreur);
    const qsizetype appel = serveur.Requete.indexOf("X-Appel: 1\r\n");
    const qsizetype basique = serveur.Requete.indexOf("Authorization: Basic amVhbjpzZWNyZXQ=\r\n");
    EXPECT_GE(appel, 0);
    EXPECT_GT(basique, appel);
    EXPECT_TRUE(serveur.Requete.endsWith("corps"));

    service->LancerRequete(Nouveau<TThreadRequeteHttp>(QStringLiteral("pas une url"), QStringLiteral("GET"), QString(),
                                                       QByteArray(), 0, 0, 0, 0));
    service->AttendreFin();
    ASSERT_TRUE(service->Erreur);
    EXPECT_NE(dynamic_cast<EExceptionWinhttp*>(service->Erreur.get()), nullptr);
    EXPECT_TRUE(service->Erreur->Message().contains(QStringLiteral("WinHttpCrackUrl")));
    EXPECT_TRUE(service->Reponse.isEmpty());
    Liberer(service);
}

} // namespace
