#include "compat/net/MoteurTLS.h"

#include "compat/rtl/Exceptions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <memory>

namespace {

EVP_PKEY* NouvelleCle()
{
    return EVP_EC_gen("P-256");
}

X509* NouveauCertificat(EVP_PKEY* ACle, const char* ANom, X509* AEmetteur, EVP_PKEY* ACleEmetteur, bool AAutorite)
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
                            {"subjectAltName", AAutorite ? nullptr : "DNS:localhost"}};
    for (const auto& e : ext)
        if (e[1])
            if (X509_EXTENSION* x = X509V3_EXT_conf(nullptr, &ctx, e[0], e[1])) {
                X509_add_ext(c, x, -1);
                X509_EXTENSION_free(x);
            }
    X509_sign(c, ACleEmetteur, EVP_sha256());
    return c;
}

// An authority and the "localhost" server it signed, the authority's
// certificate in a PEM file the client is pointed at.
struct TPki
{
    TPki()
    {
        CleCA = NouvelleCle();
        CA = NouveauCertificat(CleCA, "Autorite de test", nullptr, CleCA, true);
        CleServeur = NouvelleCle();
        Serveur = NouveauCertificat(CleServeur, "localhost", CA, CleCA, false);
        FichierCA = Dossier.filePath("ca.pem");
        FILE* f = std::fopen(FichierCA.toLocal8Bit().constData(), "w");
        PEM_write_X509(f, CA);
        std::fclose(f);
    }
    ~TPki()
    {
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
    QString FichierCA;
};

// The server side in the same process, over memory BIOs.
class TServeurTLS
{
public:
    TServeurTLS(const TPki& APki, int AVersionMax = 0)
    {
        FCtx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FCtx, APki.Serveur);
        SSL_CTX_use_PrivateKey(FCtx, APki.CleServeur);
        if (AVersionMax)
            SSL_CTX_set_max_proto_version(FCtx, AVersionMax);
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
    QByteArray Lu;

private:
    SSL_CTX* FCtx;
    SSL* FSsl;
    BIO* FEntree;
    BIO* FSortie;
};

class MoteurTLS : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPki.Dossier.isValid());
        qputenv("SSL_CERT_FILE", FPki.FichierCA.toLocal8Bit());
        qputenv("SSL_CERT_DIR", FPki.Dossier.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
    }
    // Bytes back and forth until neither side has anything to say.
    static void Echanger(TMoteurTLS& AClient, TServeurTLS& AServeur)
    {
        for (int tour = 0; tour < 10; ++tour) {
            const QByteArray c = AClient.ExtraireSortie();
            if (!c.isEmpty())
                AServeur.Recevoir(c);
            const QByteArray s = AServeur.Sortie();
            if (!s.isEmpty())
                AClient.Traiter(s);
            if (c.isEmpty() && s.isEmpty())
                return;
        }
    }
    TPki FPki;
};

TEST_F(MoteurTLS, NegociationPuisDonneesDansLesDeuxSens)
{
    TServeurTLS serveur(FPki);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    Echanger(client, serveur);
    ASSERT_TRUE(client.Etabli());
    client.Chiffrer("EHLO");
    Echanger(client, serveur);
    EXPECT_EQ(serveur.Lu, QByteArray("EHLO"));
    serveur.Ecrire("250 OK");
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("250 OK"));
    EXPECT_TRUE(client.InfosConnexion().startsWith(QStringLiteral("Protocole 0x00002000 / Chiffrement ")))
        << client.InfosConnexion().toStdString();

    // A long message goes out as several records; an empty one as nothing.
    client.Chiffrer(QByteArray(40000, 'x'));
    const QByteArray longs = client.ExtraireSortie();
    EXPECT_GT(longs.size(), 40000);
    serveur.Lu.clear();
    serveur.Recevoir(longs);
    EXPECT_EQ(serveur.Lu, QByteArray(40000, 'x'));
    client.Chiffrer(QByteArray());
    EXPECT_TRUE(client.ExtraireSortie().isEmpty());
}

TEST_F(MoteurTLS, DemiEnregistrementPuisDeuxEnregistrementsEnsemble)
{
    TServeurTLS serveur(FPki);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    Echanger(client, serveur);
    ASSERT_TRUE(client.Etabli());

    serveur.Ecrire("bonjour");
    const QByteArray enregistrement = serveur.Sortie();
    EXPECT_FALSE(client.Traiter(enregistrement.left(enregistrement.size() / 2)));
    EXPECT_TRUE(client.ExtraireDechiffre().isEmpty());
    EXPECT_TRUE(client.Traiter(enregistrement.mid(enregistrement.size() / 2)));
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("bonjour"));

    serveur.Ecrire("un ");
    serveur.Ecrire("deux");
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("un deux"));

    serveur.Fermer();
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_TRUE(client.FermeParLePair());
}

TEST_F(MoteurTLS, DernierMessageDeNegociationEtDonneesEnsemble)
{
    TServeurTLS serveur(FPki, TLS1_2_VERSION);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    serveur.Recevoir(client.ExtraireSortie());
    client.Traiter(serveur.Sortie());
    ASSERT_FALSE(client.Etabli());
    serveur.Recevoir(client.ExtraireSortie());
    ASSERT_TRUE(serveur.Etabli());
    serveur.Ecrire("220 pret");
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_TRUE(client.Etabli());
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("220 pret"));
    EXPECT_TRUE(client.InfosConnexion().startsWith(QStringLiteral("Protocole SP_PROT_TLS1_2_CLIENT / Chiffrement ")));
}

TEST_F(MoteurTLS, NomOuAutoriteInconnusRefuses)
{
    {
        TServeurTLS serveur(FPki);
        TMoteurTLS client(QStringLiteral("autre.exemple"));
        client.Demarrer();
        serveur.Recevoir(client.ExtraireSortie());
        try {
            client.Traiter(serveur.Sortie());
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x")));
        }
    }
    TPki autre;
    qputenv("SSL_CERT_FILE", autre.FichierCA.toLocal8Bit());
    qputenv("SSL_CERT_DIR", autre.Dossier.path().toLocal8Bit());
    TServeurTLS serveur(FPki);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    serveur.Recevoir(client.ExtraireSortie());
    EXPECT_THROW(client.Traiter(serveur.Sortie()), Exception);
    EXPECT_FALSE(client.Etabli());
}

TEST_F(MoteurTLS, ServeurLimiteATls11Refuse)
{
    TServeurTLS serveur(FPki, TLS1_1_VERSION);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    serveur.Recevoir(client.ExtraireSortie());
    const QByteArray reponse = serveur.Sortie();
    EXPECT_ANY_THROW(client.Traiter(reponse.isEmpty() ? QByteArray("\x15\x03\x01\x00\x02\x02\x46", 7) : reponse));
}

TEST(NomsTLS, ValeursHorsTableEnHexadecimal)
{
    EXPECT_EQ(NomHachageTLS(0x800C), QStringLiteral("0x0000800C"));
    EXPECT_EQ(NomHachageTLS(0x8004), QStringLiteral("CALG_SHA"));
    EXPECT_EQ(NomProtocoleTLS(0x2000), QStringLiteral("0x00002000"));
    EXPECT_EQ(NomChiffrementTLS(0), QStringLiteral("(Aucun)"));
    EXPECT_EQ(NomEchangeClesTLS(0xAA02), QStringLiteral("CALG_DH_EPHEM"));
}

} // namespace
