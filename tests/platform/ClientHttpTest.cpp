#include "platform/ClientHttp.h"

#include "compat/rtl/Exceptions.h"
#include "platform/SessionWinHttp.h"

#include "support/ServeurHttpEssai.h"
#include "support/ServeurTLSEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// A wait during which the application stops once the request is out.
class TAttenteArret : public TObjetInterfacable, public virtual IAttente
{
    CV_CLASSE(TAttenteArret, TObjetInterfacable)
    CV_INTERFACES(TAttenteArret, IAttente)

public:
    TAttenteArret() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ACondition->EstTerminee(true);
    }
    bool EnAttente() override { return false; }
    void Reveiller() override {}
    void TraiterMessages() override {}
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
};

struct TEchange
{
    explicit TEchange(const QByteArray& AReponse, int ADelaiMs = 0, const Ref<IAttente>& AAttente = nullptr)
        : Serveur(AReponse, ADelaiMs), Client(Nouveau<TClientHttp>(AAttente, QStringLiteral("127.0.0.1"), Serveur.Port()))
    {
        Requete = Nouveau<TRequeteHttp>(Client, QStringLiteral("GET"), QStringLiteral("/etat?x=1"), false, false);
    }
    ~TEchange()
    {
        Liberer(Requete);
        Liberer(Client);
    }
    TServeurHttpEssai Serveur;
    TClientHttp* Client;
    TRequeteHttp* Requete;
};

const QByteArray Proxy407 = "HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n"
                            "Via: 1.0 cache (squid/2.6.STABLE21)\r\nContent-Length: 0\r\n\r\n";

TEST(ClientHttp, StatutsEtRaisonsSansRedirection)
{
    const std::pair<const char*, const char*> cas[] = {
        {"HTTP/1.1 204 No Content\r\n\r\n", "No Content"},
        {"HTTP/1.1 302 Found\r\nLocation: /ailleurs\r\nContent-Length: 0\r\n\r\n", "Found"},
        {"HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 3\r\n\r\nnon", "Not Found"},
    };
    for (const auto& [texte, raison] : cas) {
        TEchange e(texte);
        e.Requete->Executer(QByteArray(), QStringLiteral("X-Un: 1\r\nX-Deux: 2"), true);
        EXPECT_EQ(e.Requete->StrStatutReponse(), QString::fromLatin1(raison));
        EXPECT_EQ(e.Requete->VersionReponse(), QStringLiteral("HTTP/1.1"));
        EXPECT_TRUE(e.Serveur.Requete.startsWith("GET /etat?x=1 HTTP/1.1\r\n"));
        EXPECT_TRUE(e.Serveur.Requete.contains("X-Un: 1\r\nX-Deux: 2\r\n"));
    }
    TEchange e("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 8192\r\n\r\n" + QByteArray(8192, 'r'));
    e.Requete->Executer(QByteArray(), QString(), false);
    EXPECT_EQ(e.Requete->StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(e.Requete->TypeMimeReponse(), QStringLiteral("text/plain"));
    EXPECT_EQ(e.Requete->Reponse(), QByteArray(8192, 'r'));
    EXPECT_TRUE(e.Requete->TousLesEntetesReponse().startsWith(QStringLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n")));
}

TEST(ClientHttp, DiagnosticDuProxyHttp10)
{
    {
        TEchange e(Proxy407);
        try {
            e.Requete->Executer(QByteArray(), QString(), true);
            ADD_FAILURE();
        } catch (const Exception& ex) {
            EXPECT_TRUE(ex.Message().startsWith(QStringLiteral(
                "L'authentification Windows a échoué car vous utilisez la version 2.6 de Squid qui ne gère pas HTTP")));
            EXPECT_TRUE(ex.Message().contains(QStringLiteral("Proxy-Authenticate: NTLM")));
        }
    }
    {
        QByteArray autre = Proxy407;
        autre.replace("(squid/2.6.STABLE21)", "(autre/1.0)");
        TEchange e(autre);
        try {
            e.Requete->Executer(QByteArray(), QString(), true);
            ADD_FAILURE();
        } catch (const Exception& ex) {
            EXPECT_TRUE(ex.Message().startsWith(QStringLiteral(
                "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP version 1.1")));
        }
    }
    {
        TEchange e(Proxy407);
        EXPECT_NO_THROW(e.Requete->Executer(QByteArray(), QString(), false));
        EXPECT_EQ(e.Requete->StatutReponse(), QStringLiteral("407"));
    }
    {
        // Headers far over 499 characters still come whole, so the diagnosis stays.
        QByteArray long407 = Proxy407;
        const QByteArray longue = "X-Long: " + QByteArray(900, 'a') + "\r\n";
        long407.replace("Via:", longue + "Via:");
        TEchange e(long407);
        try {
            e.Requete->Executer(QByteArray(), QString(), true);
            ADD_FAILURE();
        } catch (const Exception& ex) {
            EXPECT_TRUE(ex.Message().contains(QStringLiteral("version 2.6 de Squid")));
        }
        EXPECT_GT(e.Requete->TousLesEntetesReponse().size(), 900);
        EXPECT_TRUE(e.Requete->TousLesEntetesReponse().contains(QString::fromLatin1(longue)));
    }
    QByteArray v11 = Proxy407;
    v11.replace("HTTP/1.0 407", "HTTP/1.1 407");
    TEchange e(v11);
    EXPECT_NO_THROW(e.Requete->Executer(QByteArray(), QString(), true));
}

TEST(ClientHttp, DelaiDeReceptionEtArretDeLApplication)
{
    {
        TEchange e("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 1000);
        e.Requete->AffecterTimeOuts(0, 200, 100, 300);
        try {
            e.Requete->Executer(QByteArray(), QString(), false);
            ADD_FAILURE();
        } catch (const EExceptionWinhttp& ex) {
            EXPECT_NE(ex.Code(), 0u);
            EXPECT_TRUE(ex.Message().startsWith(QStringLiteral("Échec de la requête http (API_SEND_REQUEST - 0x")));
        }
    }
    TEchange e("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 1000, NouveauRef<IAttente, TAttenteArret>());
    try {
        e.Requete->Executer(QByteArray(), QString(), false);
        ADD_FAILURE();
    } catch (const EAbort& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Arrêt de l'application en cours..."));
    }
}

struct TLibererObjet
{
    void operator()(TObject* AObjet) const { Liberer(AObjet); }
};
template <class T>
using TPropre = std::unique_ptr<T, TLibererObjet>;

// A server that insists on a client certificate gets the one attached;
// without it the exchange fails; one without its key is refused at once.
TEST(ClientHttp, CertificatClientPresenteAuServeur)
{
    TPki pki;
    ASSERT_TRUE(pki.Dossier.isValid());
    qputenv("SSL_CERT_FILE", pki.FichierCA.toLocal8Bit());
    qputenv("SSL_CERT_DIR", pki.Dossier.path().toLocal8Bit());
    Ref<ICertificat> certificat = CreerCertificat();
    certificat->Deserialiser(EnPem(pki.Client, pki.CleClient));
    {
        TServeurHttpsEssai serveur(pki);
        TPropre<TClientHttp> client(Nouveau<TClientHttp>(nullptr, QStringLiteral("127.0.0.1"), serveur.Port()));
        TPropre<TRequeteHttp> r(
            Nouveau<TRequeteHttp>(client.get(), QStringLiteral("GET"), QStringLiteral("/"), true, false));
        r->AjouterCertificatClient(certificat);
        r->Executer(QByteArray(), QString(), false);
        EXPECT_EQ(r->StatutReponse(), QStringLiteral("200"));
        EXPECT_EQ(r->Reponse(), QByteArray("Poste 12"));
    }
    {
        TServeurHttpsEssai serveur(pki);
        TPropre<TClientHttp> client(Nouveau<TClientHttp>(nullptr, QStringLiteral("127.0.0.1"), serveur.Port()));
        TPropre<TRequeteHttp> r(
            Nouveau<TRequeteHttp>(client.get(), QStringLiteral("GET"), QStringLiteral("/"), true, false));
        EXPECT_THROW(r->Executer(QByteArray(), QString(), false), EExceptionWinhttp);
    }
    Ref<ICertificat> sansCle = CreerCertificat();
    sansCle->Deserialiser(EnPem(pki.Client, nullptr));
    TPropre<TClientHttp> client(Nouveau<TClientHttp>(nullptr, QStringLiteral("127.0.0.1"), Word(1)));
    TPropre<TRequeteHttp> r(
        Nouveau<TRequeteHttp>(client.get(), QStringLiteral("GET"), QStringLiteral("/"), true, false));
    try {
        r->AjouterCertificatClient(sansCle);
        ADD_FAILURE();
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Code(), ERREUR_HTTP_CERTIFICAT_SANS_CLE);
        EXPECT_TRUE(e.Message().endsWith(
            QStringLiteral("Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.")));
    }
    qunsetenv("SSL_CERT_FILE");
    qunsetenv("SSL_CERT_DIR");
}

} // namespace
