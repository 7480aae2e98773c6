#pragma once
// TLS peers for the tests: an authority made at run time with a server
// ("localhost") and a client certificate it signed, and an in-process
// server over memory BIOs that may ask for the client's certificate.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

inline EVP_PKEY* NouvelleCle()
{
    return EVP_EC_gen("P-256");
}

inline X509* NouveauCertificat(EVP_PKEY* ACle, const char* ANom, X509* AEmetteur, EVP_PKEY* ACleEmetteur,
                               bool AAutorite, const char* AAutreNom = "DNS:localhost",
                               const char* AUsage = "serverAuth")
{
    X509* c = X509_new();
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), AAutorite ? 1 : 2);
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 3600);
    X509_set_pubkey(c, ACle);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(ANom), -1, -1, 0);
    X509_set_issuer_name(c, X509_get_subject_name(AEmetteur ? AEmetteur : c));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, AEmetteur ? AEmetteur : c, c, nullptr, nullptr, 0);
    const char* ext[][2] = {{"basicConstraints", AAutorite ? "critical,CA:TRUE" : "CA:FALSE"},
                            {"subjectAltName", AAutorite ? nullptr : AAutreNom},
                            {"extendedKeyUsage", AAutorite ? nullptr : AUsage}};
    for (const auto& e : ext)
        if (e[1])
            if (X509_EXTENSION* x = X509V3_EXT_conf(nullptr, &ctx, e[0], e[1])) {
                X509_add_ext(c, x, -1);
                X509_EXTENSION_free(x);
            }
    X509_sign(c, ACleEmetteur, EVP_sha256());
    return c;
}

inline QByteArray EnPem(X509* ACertificat, EVP_PKEY* ACle)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, ACertificat);
    if (ACle)
        PEM_write_bio_PrivateKey(bio, ACle, nullptr, nullptr, 0, nullptr, nullptr);
    char* d = nullptr;
    const long n = BIO_get_mem_data(bio, &d);
    QByteArray r(d, n);
    BIO_free(bio);
    return r;
}

// An authority, the "localhost" server and a client ("Poste 12", client
// authentication) it signed, the authority's certificate in a PEM file the
// client is pointed at.
struct TPki
{
    TPki()
    {
        CleCA = NouvelleCle();
        CA = NouveauCertificat(CleCA, "Autorite de test", nullptr, CleCA, true);
        CleServeur = NouvelleCle();
        Serveur = NouveauCertificat(CleServeur, "localhost", CA, CleCA, false, "DNS:localhost,IP:127.0.0.1");
        CleClient = NouvelleCle();
        Client = NouveauCertificat(CleClient, "Poste 12", CA, CleCA, false, "DNS:poste12", "clientAuth");
        FichierCA = Dossier.filePath("ca.pem");
        FILE* f = std::fopen(FichierCA.toLocal8Bit().constData(), "w");
        PEM_write_X509(f, CA);
        std::fclose(f);
    }
    ~TPki()
    {
        X509_free(Client);
        EVP_PKEY_free(CleClient);
        X509_free(Serveur);
        X509_free(CA);
        EVP_PKEY_free(CleServeur);
        EVP_PKEY_free(CleCA);
    }
    QTemporaryDir Dossier;
    EVP_PKEY* CleCA = nullptr;
    X509* CA = nullptr;
    EVP_PKEY* CleServeur = nullptr;
    X509* Serveur = nullptr;
    EVP_PKEY* CleClient = nullptr;
    X509* Client = nullptr;
    QString FichierCA;
};

enum class TDemandeCertificat { Aucune, Demande, Exige };

// Asks (or insists on) a client certificate signed by the authority.
inline void DemanderCertificatClient(SSL_CTX* ACtx, const TPki& APki, TDemandeCertificat ADemande)
{
    if (ADemande == TDemandeCertificat::Aucune)
        return;
    X509_STORE_add_cert(SSL_CTX_get_cert_store(ACtx), APki.CA);
    SSL_CTX_add_client_CA(ACtx, APki.CA);
    SSL_CTX_set_verify(ACtx,
                       SSL_VERIFY_PEER
                           | (ADemande == TDemandeCertificat::Exige ? SSL_VERIFY_FAIL_IF_NO_PEER_CERT : 0),
                       nullptr);
}

// The server side in the same process, over memory BIOs.
class TServeurTLS
{
public:
    TServeurTLS(const TPki& APki, int AVersionMax = 0, TDemandeCertificat ADemande = TDemandeCertificat::Aucune)
    {
        FCtx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FCtx, APki.Serveur);
        SSL_CTX_use_PrivateKey(FCtx, APki.CleServeur);
        if (AVersionMax)
            SSL_CTX_set_max_proto_version(FCtx, AVersionMax);
        DemanderCertificatClient(FCtx, APki, ADemande);
        SSL_CTX_set_num_tickets(FCtx, 0);
        FSsl = SSL_new(FCtx);
        FEntree = BIO_new(BIO_s_mem());
        FSortie = BIO_new(BIO_s_mem());
        SSL_set_bio(FSsl, FEntree, FSortie);
        SSL_set_accept_state(FSsl);
    }
    ~TServeurTLS()
    {
        SSL_free(FSsl);
        SSL_CTX_free(FCtx);
    }
    void Recevoir(const QByteArray& AOctets)
    {
        BIO_write(FEntree, AOctets.constData(), int(AOctets.size()));
        SSL_do_handshake(FSsl);
        char t[65536];
        int n;
        while ((n = SSL_read(FSsl, t, sizeof t)) > 0)
            Lu.append(t, n);
    }
    void Ecrire(const QByteArray& AOctets) { SSL_write(FSsl, AOctets.constData(), int(AOctets.size())); }
    void Fermer() { SSL_shutdown(FSsl); }
    QByteArray Sortie()
    {
        QByteArray r;
        char t[65536];
        int n;
        while ((n = BIO_read(FSortie, t, sizeof t)) > 0)
            r.append(t, n);
        return r;
    }
    bool Etabli() const { return SSL_is_init_finished(FSsl); }
    // The subject's common name of the client's certificate; empty without one.
    QString SujetClient() const
    {
        X509* c = SSL_get0_peer_certificate(FSsl);
        if (!c)
            return QString();
        char nom[256] = {};
        X509_NAME_get_text_by_NID(X509_get_subject_name(c), NID_commonName, nom, sizeof nom);
        return QString::fromUtf8(nom);
    }
    QByteArray Lu;

private:
    SSL_CTX* FCtx;
    SSL* FSsl;
    BIO* FEntree;
    BIO* FSortie;
};


// A one-shot HTTPS peer on an ephemeral loopback port that insists (by
// default) on a client certificate of the authority: it answers 200 with
// the client's common name as the body. Every wait is bounded.
class TServeurHttpsEssai
{
public:
    explicit TServeurHttpsEssai(const TPki& APki, TDemandeCertificat ADemande = TDemandeCertificat::Exige)
    {
        FCtx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FCtx, APki.Serveur);
        SSL_CTX_use_PrivateKey(FCtx, APki.CleServeur);
        DemanderCertificatClient(FCtx, APki, ADemande);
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
    ~TServeurHttpsEssai()
    {
        ::shutdown(FEcoute, SHUT_RDWR);
        FFil.join();
        ::close(FEcoute);
        SSL_CTX_free(FCtx);
    }
    TServeurHttpsEssai(const TServeurHttpsEssai&) = delete;
    TServeurHttpsEssai& operator=(const TServeurHttpsEssai&) = delete;
    quint16 Port() const { return FPort; }

private:
    void Servir()
    {
        timeval delai{10, 0};
        ::setsockopt(FEcoute, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
        const int s = ::accept(FEcoute, nullptr, nullptr);
        if (s < 0)
            return;
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
        SSL* ssl = SSL_new(FCtx);
        SSL_set_fd(ssl, s);
        if (SSL_accept(ssl) == 1) {
            QByteArray requete;
            char t[4096];
            int n;
            while (!requete.contains("\r\n\r\n") && (n = SSL_read(ssl, t, sizeof t)) > 0)
                requete.append(t, n);
            QByteArray nom(256, '\0');
            if (X509* c = SSL_get0_peer_certificate(ssl))
                X509_NAME_get_text_by_NID(X509_get_subject_name(c), NID_commonName, nom.data(), int(nom.size()));
            nom = nom.left(nom.indexOf('\0'));
            const QByteArray reponse = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(nom.size())
                                       + "\r\nConnection: close\r\n\r\n" + nom;
            SSL_write(ssl, reponse.constData(), int(reponse.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(s);
    }

    SSL_CTX* FCtx;
    int FEcoute;
    quint16 FPort;
    std::thread FFil;
};
