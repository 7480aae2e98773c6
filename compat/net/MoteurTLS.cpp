#include "compat/net/MoteurTLS.h"

#include "compat/crypto/CertificatX509.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

#include <QStringList>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace {

[[noreturn]] void LeverTLS(unsigned long ACode, const QString& ATexte)
{
    throw Exception(RS_MoteurTLS::SEchecTLS, {Cardinal(ACode), ATexte});
}

[[noreturn]] void LeverErreurOpenSSL()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    const char* raison = code ? ERR_reason_error_string(code) : nullptr;
    LeverTLS(code, raison ? QString::fromUtf8(raison) : QStringLiteral("erreur TLS"));
}

QString NomOuHexa(quint32 AValeur, std::initializer_list<std::pair<quint32, const char*>> ATable)
{
    for (const auto& [valeur, nom] : ATable)
        if (valeur == AValeur)
            return QString::fromLatin1(nom);
    return QStringLiteral("0x") + IntToHex(AValeur, 8);
}

// The values of the peers' system for what OpenSSL negotiated.
constexpr quint32 PROT_TLS1_2_CLIENT = 0x800;
constexpr quint32 PROT_TLS1_3_CLIENT = 0x2000;
constexpr quint32 CALG_3DES = 0x6603, CALG_AES_128 = 0x660E, CALG_AES_256 = 0x6610;
constexpr quint32 CALG_SHA = 0x8004; // the other digests as the certificates name them
constexpr quint32 CALG_RSA_KEYX = 0xA400, CALG_DH_EPHEM = 0xAA02, CALG_ECDH_EPHEM = 0xAE06;

} // namespace

QString NomProtocoleTLS(quint32 AValeur)
{
    return NomOuHexa(AValeur, {{1, "SP_PROT_PCT1_SERVER"},     {2, "SP_PROT_PCT1_CLIENT"},
                               {4, "SP_PROT_SSL2_SERVER"},     {8, "SP_PROT_SSL2_CLIENT"},
                               {16, "SP_PROT_SSL3_SERVER"},    {32, "SP_PROT_SSL3_CLIENT"},
                               {64, "SP_PROT_TLS1_SERVER"},    {128, "SP_PROT_TLS1_CLIENT"},
                               {256, "SP_PROT_TLS1_1_SERVER"}, {512, "SP_PROT_TLS1_1_CLIENT"},
                               {1024, "SP_PROT_TLS1_2_SERVER"}, {2048, "SP_PROT_TLS1_2_CLIENT"}});
}

QString NomChiffrementTLS(quint32 AValeur)
{
    return NomOuHexa(AValeur, {{0, "(Aucun)"},
                               {0x6601, "CALG_DES"},
                               {0x6602, "CALG_RC2"},
                               {0x6603, "CALG_3DES"},
                               {0x660E, "CALG_AES_128"},
                               {0x6610, "CALG_AES_256"},
                               {0x6801, "CALG_RC4"}});
}

QString NomHachageTLS(quint32 AValeur)
{
    return NomOuHexa(AValeur, {{0x8003, "CALG_MD5"}, {0x8004, "CALG_SHA"}});
}

QString NomEchangeClesTLS(quint32 AValeur)
{
    return NomOuHexa(AValeur, {{0xA400, "CALG_RSA_KEYX"}, {0xAA02, "CALG_DH_EPHEM"}});
}

TMoteurTLS::TMoteurTLS(const QString& ANomServeur)
{
    const QByteArray nom = ANomServeur.toUtf8();
    if (nom.isEmpty() || nom.contains('\0'))
        LeverTLS(0, QStringLiteral("nom du serveur absent"));
    FContexte = SSL_CTX_new(TLS_client_method());
    if (!FContexte)
        LeverErreurOpenSSL();
    if (SSL_CTX_set_min_proto_version(FContexte, TLS1_2_VERSION) != 1
        || SSL_CTX_set_default_verify_paths(FContexte) != 1) {
        SSL_CTX_free(FContexte);
        LeverErreurOpenSSL();
    }
    SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, nullptr);
    FSsl = SSL_new(FContexte);
    FEntree = BIO_new(BIO_s_mem());
    FSortieBio = BIO_new(BIO_s_mem());
    if (!FSsl || !FEntree || !FSortieBio) {
        BIO_free(FEntree);
        BIO_free(FSortieBio);
        SSL_free(FSsl);
        SSL_CTX_free(FContexte);
        LeverErreurOpenSSL();
    }
    SSL_set_bio(FSsl, FEntree, FSortieBio);
    SSL_set_connect_state(FSsl);
    SSL_set_cert_cb(FSsl, &TMoteurTLS::SurDemandeCertificat, this);
    // An address is checked as an address and gets no server name.
    if (ASN1_OCTET_STRING* ip = a2i_IPADDRESS(nom.constData())) {
        ASN1_OCTET_STRING_free(ip);
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(FSsl), nom.constData());
    } else {
        SSL_set_tlsext_host_name(FSsl, nom.constData());
        SSL_set1_host(FSsl, nom.constData());
    }
}

TMoteurTLS::~TMoteurTLS()
{
    SSL_free(FSsl);
    SSL_CTX_free(FContexte);
}

void TMoteurTLS::RecupererSortie()
{
    char tampon[16384];
    for (;;) {
        const int n = BIO_read(FSortieBio, tampon, int(sizeof tampon));
        if (n <= 0)
            break;
        FSortie.append(tampon, n);
    }
}

int TMoteurTLS::SurDemandeCertificat(ssl_st*, void* AMoteur)
{
    auto* moteur = static_cast<TMoteurTLS*>(AMoteur);
    moteur->FDemandeRecue = true;
    if (moteur->FChoixCertificatFait)
        return 1;
    moteur->FCertificatDemande = true;
    return -1; // the handshake pauses until the caller has chosen
}

bool TMoteurTLS::EnAttenteDeCertificat(int ARetour)
{
    return SSL_get_error(FSsl, ARetour) == SSL_ERROR_WANT_X509_LOOKUP && FCertificatDemande;
}

void TMoteurTLS::DefinirCertificatClient(const TCertificatX509* ACertificat)
{
    ERR_clear_error();
    if (ACertificat) {
        if (!ACertificat->CleBrute())
            LeverTLS(0x8009030D, QStringLiteral("certificat client sans clé privée")); // no credentials
        if (SSL_use_certificate(FSsl, ACertificat->CertificatBrut()) != 1
            || SSL_use_PrivateKey(FSsl, ACertificat->CleBrute()) != 1)
            LeverErreurOpenSSL();
    }
    FCertificatPresente = ACertificat != nullptr;
    FChoixCertificatFait = true;
    FCertificatDemande = false;
}

QList<QByteArray> TMoteurTLS::AutoritesAcceptees() const
{
    QList<QByteArray> r;
    const STACK_OF(X509_NAME)* noms = SSL_get0_peer_CA_list(FSsl);
    for (int i = 0; noms && i < sk_X509_NAME_num(noms); ++i) {
        unsigned char* der = nullptr;
        const int n = i2d_X509_NAME(sk_X509_NAME_value(noms, i), &der);
        if (n > 0)
            r.append(QByteArray(reinterpret_cast<char*>(der), n));
        OPENSSL_free(der);
    }
    return r;
}

QString TMoteurTLS::TexteAutoritesAcceptees() const
{
    QStringList textes;
    const STACK_OF(X509_NAME)* noms = SSL_get0_peer_CA_list(FSsl);
    for (int i = 0; noms && i < sk_X509_NAME_num(noms); ++i) {
        BIO* bio = BIO_new(BIO_s_mem());
        X509_NAME_print_ex(bio, sk_X509_NAME_value(noms, i), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
        char* d = nullptr;
        const long n = BIO_get_mem_data(bio, &d);
        textes.append(QString::fromUtf8(d, qsizetype(n)));
        BIO_free(bio);
    }
    return textes.join(QStringLiteral(" ; "));
}

void TMoteurTLS::Lever(int ARetour)
{
    RecupererSortie();
    // A server that asked for a certificate, got none and gave up.
    const int raison = ERR_GET_REASON(ERR_peek_last_error());
    if (FDemandeRecue && !FCertificatPresente
        && (raison == SSL_R_SSLV3_ALERT_HANDSHAKE_FAILURE || raison == SSL_R_TLSV13_ALERT_CERTIFICATE_REQUIRED
            || raison == SSL_R_SSLV3_ALERT_BAD_CERTIFICATE)) {
        ERR_clear_error();
        throw ECertificatClientExige(TexteAutoritesAcceptees());
    }
    const long verification = SSL_get_verify_result(FSsl);
    if (verification != X509_V_OK && SSL_get_error(FSsl, ARetour) == SSL_ERROR_SSL) {
        ERR_clear_error();
        LeverTLS(Cardinal(verification), QString::fromUtf8(X509_verify_cert_error_string(verification)));
    }
    LeverErreurOpenSSL();
}

void TMoteurTLS::Demarrer()
{
    ERR_clear_error();
    const int r = SSL_do_handshake(FSsl);
    if (r != 1 && SSL_get_error(FSsl, r) != SSL_ERROR_WANT_READ && !EnAttenteDeCertificat(r))
        Lever(r);
    RecupererSortie();
}

bool TMoteurTLS::Traiter(const QByteArray& ADonnees)
{
    ERR_clear_error();
    if (!ADonnees.isEmpty() && BIO_write(FEntree, ADonnees.constData(), int(ADonnees.size())) != ADonnees.size())
        LeverErreurOpenSSL();
    if (!FEtabli) {
        const int r = SSL_do_handshake(FSsl);
        if (r != 1) {
            if (EnAttenteDeCertificat(r)) {
                RecupererSortie();
                return true;
            }
            if (SSL_get_error(FSsl, r) != SSL_ERROR_WANT_READ)
                Lever(r);
            RecupererSortie();
            return SSL_has_pending(FSsl) == 0;
        }
        FEtabli = true;
    }
    char tampon[16384];
    for (;;) {
        const int n = SSL_read(FSsl, tampon, int(sizeof tampon));
        if (n > 0) {
            FDechiffre.append(tampon, n);
            continue;
        }
        const int erreur = SSL_get_error(FSsl, n);
        if (erreur == SSL_ERROR_WANT_READ || EnAttenteDeCertificat(n))
            break;
        if (erreur == SSL_ERROR_ZERO_RETURN) {
            FFermeParLePair = true;
            break;
        }
        Lever(n);
    }
    RecupererSortie();
    return FFermeParLePair || SSL_has_pending(FSsl) == 0;
}

void TMoteurTLS::Chiffrer(const QByteArray& ADonnees)
{
    ERR_clear_error();
    if (!ADonnees.isEmpty()) {
        size_t ecrit = 0;
        if (SSL_write_ex(FSsl, ADonnees.constData(), size_t(ADonnees.size()), &ecrit) != 1
            || ecrit != size_t(ADonnees.size()))
            Lever(0);
    }
    RecupererSortie();
}

void TMoteurTLS::Fermer()
{
    ERR_clear_error();
    const int r = SSL_shutdown(FSsl);
    if (r < 0 && SSL_get_error(FSsl, r) != SSL_ERROR_WANT_READ)
        Lever(r);
    RecupererSortie();
}

QByteArray TMoteurTLS::ExtraireSortie()
{
    return std::exchange(FSortie, QByteArray());
}

QByteArray TMoteurTLS::ExtraireDechiffre()
{
    return std::exchange(FDechiffre, QByteArray());
}

QString TMoteurTLS::InfosConnexion() const
{
    const SSL_CIPHER* suite = SSL_get_current_cipher(FSsl);
    const quint32 protocole = SSL_version(FSsl) == TLS1_3_VERSION ? PROT_TLS1_3_CLIENT
                              : SSL_version(FSsl) == TLS1_2_VERSION ? PROT_TLS1_2_CLIENT
                                                                   : quint32(SSL_version(FSsl));
    quint32 chiffrement = 0, hachage = 0, echange = 0;
    int bitsChiffrement = 0, bitsHachage = 0, bitsEchange = 0;
    if (suite) {
        const int nidChiffrement = SSL_CIPHER_get_cipher_nid(suite);
        SSL_CIPHER_get_bits(suite, &bitsChiffrement);
        switch (nidChiffrement) {
        case NID_aes_128_gcm: case NID_aes_128_cbc: case NID_aes_128_ccm: chiffrement = CALG_AES_128; break;
        case NID_aes_256_gcm: case NID_aes_256_cbc: case NID_aes_256_ccm: chiffrement = CALG_AES_256; break;
        case NID_des_ede3_cbc: chiffrement = CALG_3DES; break;
        default: chiffrement = quint32(nidChiffrement); break;
        }
        if (const EVP_MD* md = SSL_CIPHER_get_handshake_digest(suite)) {
            bitsHachage = EVP_MD_get_size(md) * 8;
            switch (EVP_MD_get_type(md)) {
            case NID_md5: hachage = CALG_MD5; break;
            case NID_sha1: hachage = CALG_SHA; break;
            case NID_sha256: hachage = CALG_SHA_256; break;
            case NID_sha384: hachage = CALG_SHA_384; break;
            case NID_sha512: hachage = CALG_SHA_512; break;
            default: hachage = quint32(EVP_MD_get_type(md)); break;
            }
        }
        switch (SSL_CIPHER_get_kx_nid(suite)) {
        case NID_kx_rsa: echange = CALG_RSA_KEYX; break;
        case NID_kx_dhe: echange = CALG_DH_EPHEM; break;
        default: echange = CALG_ECDH_EPHEM; break; // ECDHE, and every TLS 1.3 exchange
        }
        EVP_PKEY* cle = nullptr;
        if (SSL_get_peer_tmp_key(FSsl, &cle) == 1 && cle) {
            bitsEchange = EVP_PKEY_get_bits(cle);
            EVP_PKEY_free(cle);
        }
    }
    return Format(QStringLiteral("Protocole %0:s / Chiffrement %1:s, %2:d bits / Hachage %3:s, %4:d bits / "
                                 "Échange des clés %5:s, %6:d bits"),
                  {NomProtocoleTLS(protocole), NomChiffrementTLS(chiffrement), bitsChiffrement,
                   NomHachageTLS(hachage), bitsHachage, NomEchangeClesTLS(echange), bitsEchange});
}
