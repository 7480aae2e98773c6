#include "compat/crypto/CertificatX509.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <vector>

namespace {

struct TExtension
{
    const char* Nom;
    const char* Valeur;
};

// Two RSA keys made once: making one takes most of a second.
EVP_PKEY* Cle(int AIndice)
{
    static EVP_PKEY* cles[2] = {EVP_RSA_gen(2048), EVP_RSA_gen(2048)};
    EVP_PKEY_up_ref(cles[AIndice]);
    return cles[AIndice];
}

// A self-signed RSA certificate with the extensions given, as PEM with
// its key.
QByteArray FabriquerPem(const std::vector<TExtension>& AExtensions, long ASerie = 0x1234, bool AAvecCle = true,
                        const char* ASujet = "Essai")
{
    EVP_PKEY* cle = Cle(ASerie == 2 ? 1 : 0);
    X509* c = X509_new();
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), ASerie);
    X509_gmtime_adj(X509_getm_notBefore(c), 0);
    X509_gmtime_adj(X509_getm_notAfter(c), 86400);
    X509_set_pubkey(c, cle);
    X509_NAME* nom = X509_get_subject_name(c);
    if (*ASujet) {
        X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(ASujet), -1, -1, 0);
        X509_NAME_add_entry_by_txt(nom, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Ecole"), -1, -1, 0);
    }
    X509_set_issuer_name(c, nom);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, c, c, nullptr, nullptr, 0);
    for (const TExtension& e : AExtensions) {
        X509_EXTENSION* x = X509V3_EXT_conf(nullptr, &ctx, e.Nom, e.Valeur);
        X509_add_ext(c, x, -1);
        X509_EXTENSION_free(x);
    }
    X509_sign(c, cle, EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, c);
    if (AAvecCle)
        PEM_write_bio_PrivateKey(bio, cle, nullptr, nullptr, 0, nullptr, nullptr);
    char* d = nullptr;
    const long n = BIO_get_mem_data(bio, &d);
    QByteArray pem(d, n);
    BIO_free(bio);
    X509_free(c);
    EVP_PKEY_free(cle);
    return pem;
}

TEST(CertificatX509, SignerPuisVerifierEtOrdreInverseRefuse)
{
    const auto c = TCertificatX509::DepuisPem(FabriquerPem({}));
    ASSERT_TRUE(c->ACleePrivee());
    const QByteArray donnees("données à signer");
    const QByteArray signature = c->Signer(donnees, CALG_SHA_256);
    EXPECT_EQ(signature.size(), 256);
    EXPECT_TRUE(c->VerifierSignature(donnees, signature, CALG_SHA_256));
    QByteArray inverse = signature;
    std::reverse(inverse.begin(), inverse.end());
    try {
        c->VerifierSignature(donnees, inverse, CALG_SHA_256);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("La vérification de la signature a échoué [0x")));
    }
    EXPECT_THROW(c->VerifierSignature("autres", signature, CALG_SHA_256), Exception);
    EXPECT_THROW(c->VerifierSignature(donnees, signature, CALG_SHA1), Exception);

    // The certificate alone verifies but cannot sign.
    const auto publique = TCertificatX509::DepuisPem(c->EnPem(false));
    EXPECT_FALSE(publique->ACleePrivee());
    EXPECT_TRUE(publique->VerifierSignature(donnees, signature, CALG_SHA_256));
    EXPECT_THROW(publique->Signer(donnees, CALG_SHA_256), Exception);
}

TEST(CertificatX509, UsagesDesExtensions)
{
    EXPECT_EQ(TCertificatX509::DepuisPem(FabriquerPem({}, 1, false))->UsagesEtendus(), 0u);
    EXPECT_EQ(TCertificatX509::DepuisPem(FabriquerPem({}, 1, false))->OctetUsagesCle(), 0);
    const auto c = TCertificatX509::DepuisPem(
        FabriquerPem({{"extendedKeyUsage", "clientAuth,serverAuth"}, {"keyUsage", "cRLSign,digitalSignature"}}, 1, false));
    EXPECT_EQ(c->UsagesEtendus(), UE_BIT_CLIENT | UE_BIT_SERVEUR);
    EXPECT_EQ(c->OctetUsagesCle(), 0x82);
    const auto client = TCertificatX509::DepuisPem(FabriquerPem({{"extendedKeyUsage", "clientAuth"}}, 1, false));
    EXPECT_EQ(client->UsagesEtendus(), UE_BIT_CLIENT);
}

TEST(CertificatX509, NomsSerieEtEmetteur)
{
    const auto c = TCertificatX509::DepuisPem(FabriquerPem({}, 0x0102A3, false));
    EXPECT_EQ(c->NomSujet(), QStringLiteral("CN=Essai, O=Ecole"));
    EXPECT_EQ(c->NumeroSerie(), QByteArray("\xA3\x02\x01", 3));
    EXPECT_EQ(c->EmpreinteSha1().size(), 20);
    EXPECT_TRUE(c->EstEmisPar(QStringLiteral("CN=Essai, O=Ecole"), QByteArray("\xA3\x02\x01", 3)));
    EXPECT_FALSE(c->EstEmisPar(QStringLiteral("CN=Essai, O=Ecole"), QByteArray("\xA3\x02\x01\x00", 4)));
    EXPECT_FALSE(c->EstEmisPar(QStringLiteral("CN=Essai, O=Ecole"), QByteArray("\x01\x02\xA3", 3)));
    EXPECT_FALSE(c->EstEmisPar(QStringLiteral("CN=Autre, O=Ecole"), QByteArray("\xA3\x02\x01", 3)));
    EXPECT_FALSE(c->EstEmisPar(QStringLiteral("pas un nom"), QByteArray("\xA3\x02\x01", 3)));
    EXPECT_LT(c->DebutValidite(), c->FinValidite());
    EXPECT_EQ(TCertificatX509::DepuisPem(FabriquerPem({}, 1, false, ""))->NomSujet(), QString());
}

TEST(CertificatX509, LecturesRefusees)
{
    EXPECT_THROW(TCertificatX509::DepuisPem("pas un certificat"), Exception);
    // A key that is not the certificate's.
    const QByteArray a = FabriquerPem({}, 1, false);
    const QByteArray b = FabriquerPem({}, 2, true);
    const QByteArray cleB = b.mid(b.indexOf("-----BEGIN PRIVATE KEY-----"));
    EXPECT_THROW(TCertificatX509::DepuisPem(a + cleB), Exception);
    const auto c = TCertificatX509::DepuisPem(b);
    EXPECT_EQ(TCertificatX509::DepuisPem(c->EnPem(true))->EmpreinteSha1(), c->EmpreinteSha1());
    EXPECT_EQ(c->Dupliquer()->EnDer(), c->EnDer());
}

TEST(CertificatX509, ChiffrementRSAAllerRetour)
{
    const auto c = TCertificatX509::DepuisPem(FabriquerPem({}));
    const QByteArray clair("clé de session");
    for (const Cardinal options : {Cardinal(0), CRYPT_OAEP}) {
        const QByteArray chiffre = c->ChiffrerRSA(clair, options);
        ASSERT_EQ(chiffre.size(), 256);
        EXPECT_EQ(c->DechiffrerRSA(chiffre, options), clair);
        // The block is kept least significant byte first: read the other way
        // round it is no ciphertext of this key.
        QByteArray inverse = chiffre;
        std::reverse(inverse.begin(), inverse.end());
        // (Newer libraries answer a bad PKCS #1 v1.5 block with random bytes
        // rather than an error.)
        try {
            EXPECT_NE(c->DechiffrerRSA(inverse, options), clair);
        } catch (const Exception&) {
        }
    }
    // PKCS #1 v1.5 padding leaves no room for 246 bytes under a 2048-bit key.
    try {
        c->ChiffrerRSA(QByteArray(246, 'x'), 0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de"))) << e.Message().toStdString();
    }
    const auto publique = TCertificatX509::DepuisPem(c->EnPem(false));
    try {
        publique->ChiffrerRSA(clair, 0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().left(36), QStringLiteral("Impossible de récupérer la clé [0x80"));
    }
    EXPECT_THROW(publique->DechiffrerRSA(QByteArray(256, 'x'), 0), Exception);
}

TEST(CertificatX509, NomConvivialGardeDansLeTexte)
{
    const auto c = TCertificatX509::DepuisPem(FabriquerPem({}));
    try {
        c->NomConvivial();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Erreur d'évaluation du nom convivial d'un certificat [0x80092004] : ")));
    }
    c->DefinirNomConvivial(QStringLiteral("Poste d'accueil é"));
    const auto relu = TCertificatX509::DepuisPem(c->EnPem(true));
    EXPECT_EQ(relu->NomConvivial(), QStringLiteral("Poste d'accueil é"));
    EXPECT_TRUE(relu->ACleePrivee());
    EXPECT_EQ(relu->EmpreinteSha1(), c->EmpreinteSha1());
    relu->DefinirNomConvivial(QString());
    EXPECT_THROW(TCertificatX509::DepuisPem(relu->EnPem(false))->NomConvivial(), Exception);
}

TEST(CertificatX509, EmetteurParmiLesAutoritesAcceptees)
{
    const auto c = TCertificatX509::DepuisPem(FabriquerPem({}, 1, false));
    X509_NAME* nom = X509_NAME_new();
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Essai"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nom, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Ecole"), -1, -1, 0);
    unsigned char* der = nullptr;
    const int n = i2d_X509_NAME(nom, &der);
    const QByteArray propre(reinterpret_cast<char*>(der), n);
    OPENSSL_free(der);
    X509_NAME_free(nom);
    EXPECT_TRUE(c->EmisParUnDe({}));
    EXPECT_TRUE(c->EmisParUnDe({QByteArray("pas un nom"), propre}));
    EXPECT_FALSE(c->EmisParUnDe({QByteArray("pas un nom")}));
}

} // namespace
