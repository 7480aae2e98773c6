#include "compat/crypto/CertificatX509.h"

#include "compat/crypto/OpenSSL.h"
#include "compat/rtl/Exceptions.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>

using namespace cv_crypto;

namespace {

[[noreturn]] void Lever(const TChaineRessource& AMessage, Cardinal ACode = 0)
{
    // The library's queue is emptied either way, so that it misleads no later call.
    const Cardinal derniere = DerniereErreur();
    if (ACode == 0)
        ACode = derniere;
    throw Exception(AMessage, {ACode, TexteErreur(ACode)});
}

const EVP_MD* Digest(Cardinal AAlgorithme)
{
    switch (AAlgorithme) {
    case CALG_MD5: return EVP_md5();
    case CALG_SHA1: return EVP_sha1();
    case CALG_SHA_256: return EVP_sha256();
    case CALG_SHA_384: return EVP_sha384();
    case CALG_SHA_512: return EVP_sha512();
    default: return nullptr;
    }
}

QString TexteNom(const X509_NAME* ANom)
{
    QStringList parties;
    for (int i = 0; i < X509_NAME_entry_count(ANom); ++i) {
        const X509_NAME_ENTRY* e = X509_NAME_get_entry(ANom, i);
        const int nid = OBJ_obj2nid(X509_NAME_ENTRY_get_object(e));
        unsigned char* utf8 = nullptr;
        const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(e));
        if (n < 0)
            continue;
        const char* court = nid != NID_undef ? OBJ_nid2sn(nid) : "?";
        parties.append(QString::fromLatin1(court) + u'=' + QString::fromUtf8(reinterpret_cast<char*>(utf8), n));
        OPENSSL_free(utf8);
    }
    return parties.join(QStringLiteral(", "));
}

// "CN=x, O=y" into a name; null for a text that is no name.
X509_NAME* NomDepuisTexte(const QString& ATexte)
{
    X509_NAME* nom = X509_NAME_new();
    for (const QString& partie : ATexte.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype egal = partie.indexOf(u'=');
        if (egal <= 0) {
            X509_NAME_free(nom);
            return nullptr;
        }
        const QByteArray cle = partie.left(egal).trimmed().toLatin1();
        const QByteArray valeur = partie.mid(egal + 1).trimmed().toUtf8();
        if (!X509_NAME_add_entry_by_txt(nom, cle.constData(), MBSTRING_UTF8,
                                        reinterpret_cast<const unsigned char*>(valeur.constData()),
                                        int(valeur.size()), -1, 0)) {
            X509_NAME_free(nom);
            return nullptr;
        }
    }
    return nom;
}

QDateTime Date(const ASN1_TIME* ATemps)
{
    tm t{};
    if (!ATemps || ASN1_TIME_to_tm(ATemps, &t) != 1)
        return QDateTime();
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                     Qt::UTC);
}

} // namespace

TCertificatX509::TCertificatX509(x509_st* ACertificat, evp_pkey_st* ACle) : FCertificat(ACertificat), FCle(ACle) {}

TCertificatX509::~TCertificatX509()
{
    X509_free(FCertificat);
    EVP_PKEY_free(FCle);
}

std::unique_ptr<TCertificatX509> TCertificatX509::DepuisPem(const QByteArray& APem)
{
    BIO* bio = BIO_new_mem_buf(APem.constData(), int(APem.size()));
    X509* certificat = PEM_read_bio_X509_AUX(bio, nullptr, nullptr, nullptr);
    if (!certificat) {
        BIO_free(bio);
        Lever(RS_CertificatX509::SEchecDeserialisation);
    }
    BIO_free(bio);
    // The key may come before or after the certificate.
    bio = BIO_new_mem_buf(APem.constData(), int(APem.size()));
    EVP_PKEY* cle = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    DerniereErreur(); // a text without a key leaves an error behind
    if (cle && X509_check_private_key(certificat, cle) != 1) {
        EVP_PKEY_free(cle);
        X509_free(certificat);
        Lever(RS_CertificatX509::SEchecDeserialisation);
    }
    return std::unique_ptr<TCertificatX509>(new TCertificatX509(certificat, cle));
}

std::unique_ptr<TCertificatX509> TCertificatX509::Dupliquer() const
{
    X509_up_ref(FCertificat);
    if (FCle)
        EVP_PKEY_up_ref(FCle);
    return std::unique_ptr<TCertificatX509>(new TCertificatX509(FCertificat, FCle));
}

QByteArray TCertificatX509::EnPem(bool AAvecCle) const
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (X509_alias_get0(FCertificat, nullptr))
        PEM_write_bio_X509_AUX(bio, FCertificat);
    else
        PEM_write_bio_X509(bio, FCertificat);
    if (AAvecCle && FCle)
        PEM_write_bio_PrivateKey(bio, FCle, nullptr, nullptr, 0, nullptr, nullptr);
    char* donnees = nullptr;
    const long n = BIO_get_mem_data(bio, &donnees);
    QByteArray r(donnees, qsizetype(n));
    BIO_free(bio);
    return r;
}

QByteArray TCertificatX509::EnDer() const
{
    unsigned char* der = nullptr;
    const int n = i2d_X509(FCertificat, &der);
    if (n <= 0)
        return QByteArray();
    QByteArray r(reinterpret_cast<char*>(der), n);
    OPENSSL_free(der);
    return r;
}

QString TCertificatX509::NomSujet() const
{
    return TexteNom(X509_get_subject_name(FCertificat));
}

QString TCertificatX509::NomEmetteur() const
{
    return TexteNom(X509_get_issuer_name(FCertificat));
}

quint32 TCertificatX509::UsagesEtendus() const
{
    const uint32_t xku = X509_get_extended_key_usage(FCertificat);
    if (!(X509_get_extension_flags(FCertificat) & EXFLAG_XKUSAGE))
        return 0;
    quint32 r = 0;
    if (xku & XKU_SSL_CLIENT)
        r |= UE_BIT_CLIENT;
    if (xku & XKU_SSL_SERVER)
        r |= UE_BIT_SERVEUR;
    return r;
}

quint8 TCertificatX509::OctetUsagesCle() const
{
    const uint32_t ku = X509_get_key_usage(FCertificat);
    if (!(X509_get_extension_flags(FCertificat) & EXFLAG_KUSAGE))
        return 0;
    return quint8(ku & 0xFF);
}

QDateTime TCertificatX509::DebutValidite() const
{
    return Date(X509_get0_notBefore(FCertificat));
}

QDateTime TCertificatX509::FinValidite() const
{
    return Date(X509_get0_notAfter(FCertificat));
}

QByteArray TCertificatX509::EmpreinteSha1() const
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    X509_digest(FCertificat, EVP_sha1(), md, &n);
    return QByteArray(reinterpret_cast<char*>(md), int(n));
}

QByteArray TCertificatX509::NumeroSerie() const
{
    const ASN1_INTEGER* serie = X509_get0_serialNumber(FCertificat);
    QByteArray r(reinterpret_cast<const char*>(ASN1_STRING_get0_data(serie)), ASN1_STRING_length(serie));
    std::reverse(r.begin(), r.end());
    return r;
}

bool TCertificatX509::EstEmisPar(const QString& AEmetteur, const QByteArray& ANumeroSerie) const
{
    if (ANumeroSerie != NumeroSerie())
        return false;
    X509_NAME* nom = NomDepuisTexte(AEmetteur);
    if (!nom)
        return false;
    const bool egal = X509_NAME_cmp(nom, X509_get_issuer_name(FCertificat)) == 0;
    X509_NAME_free(nom);
    return egal;
}

QByteArray TCertificatX509::Signer(const QByteArray& ADonnees, Cardinal AAlgorithme) const
{
    if (!FCle)
        Lever(RS_CertificatX509::SEchecClePrivee, 0x8009000D); // no key
    const EVP_MD* md = Digest(AAlgorithme);
    if (!md)
        Lever(RS_CertificatX509::SEchecCle, 0x80090008); // bad algorithm
    THachage ctx(EVP_MD_CTX_new());
    size_t taille = 0;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, md, nullptr, FCle) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &taille, reinterpret_cast<const unsigned char*>(ADonnees.constData()),
                          size_t(ADonnees.size())) != 1)
        Lever(RS_CertificatX509::SEchecCle);
    QByteArray signature(qsizetype(taille), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &taille,
                       reinterpret_cast<const unsigned char*>(ADonnees.constData()), size_t(ADonnees.size())) != 1)
        Lever(RS_CertificatX509::SEchecCle);
    signature.resize(qsizetype(taille));
    return signature;
}

bool TCertificatX509::VerifierSignature(const QByteArray& ADonnees, const QByteArray& ASignature,
                                        Cardinal AAlgorithme) const
{
    const EVP_MD* md = Digest(AAlgorithme);
    EVP_PKEY* publique = X509_get0_pubkey(FCertificat);
    THachage ctx(EVP_MD_CTX_new());
    if (!md || !publique || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, publique) != 1)
        Lever(RS_CertificatX509::SEchecSignatureVerifiee, 0x80090008);
    if (EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(ASignature.constData()),
                         size_t(ASignature.size()), reinterpret_cast<const unsigned char*>(ADonnees.constData()),
                         size_t(ADonnees.size()))
        != 1) {
        DerniereErreur();
        Lever(RS_CertificatX509::SEchecSignatureVerifiee, 0x80090006); // bad signature
    }
    return true;
}

QString TCertificatX509::NomConvivial() const
{
    int n = 0;
    const unsigned char* nom = X509_alias_get0(FCertificat, &n);
    if (!nom)
        Lever(RS_CertificatX509::SEchecNomConvivial, 0x80092004); // no such property
    return QString::fromUtf8(reinterpret_cast<const char*>(nom), n);
}

void TCertificatX509::DefinirNomConvivial(const QString& ANom)
{
    const QByteArray utf8 = ANom.toUtf8();
    X509_alias_set1(FCertificat, utf8.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(utf8.constData()),
                    utf8.isEmpty() ? -1 : int(utf8.size()));
}

bool TCertificatX509::EmisParUnDe(const QList<QByteArray>& ANomsDer) const
{
    if (ANomsDer.isEmpty())
        return true;
    for (const QByteArray& der : ANomsDer) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
        X509_NAME* nom = d2i_X509_NAME(nullptr, &p, long(der.size()));
        if (!nom) {
            DerniereErreur();
            continue;
        }
        const bool egal = X509_NAME_cmp(nom, X509_get_issuer_name(FCertificat)) == 0;
        X509_NAME_free(nom);
        if (egal)
            return true;
    }
    return false;
}

namespace {

constexpr Cardinal NTE_BAD_DATA = 0x80090005;
constexpr Cardinal NTE_BAD_KEY = 0x80090003;
constexpr Cardinal NTE_NO_KEY = 0x8009000D;

struct TLibererContexteCle
{
    void operator()(EVP_PKEY_CTX* ACtx) const { EVP_PKEY_CTX_free(ACtx); }
};
using TContexteCle = std::unique_ptr<EVP_PKEY_CTX, TLibererContexteCle>;

TContexteCle ContexteRSA(EVP_PKEY* ACle, bool AChiffrer, Cardinal AOptions)
{
    if (!ACle)
        Lever(RS_CertificatX509::SEchecCle, NTE_NO_KEY);
    if (EVP_PKEY_get_base_id(ACle) != EVP_PKEY_RSA)
        Lever(RS_CertificatX509::SEchecCle, NTE_BAD_KEY);
    TContexteCle ctx(EVP_PKEY_CTX_new(ACle, nullptr));
    const int pret = ctx ? (AChiffrer ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) : 0;
    if (pret != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), (AOptions & CRYPT_OAEP) ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING)
               != 1)
        Lever(RS_CertificatX509::SEchecCle);
    return ctx;
}

} // namespace

QByteArray TCertificatX509::ChiffrerRSA(const QByteArray& ADonnees, Cardinal AOptions) const
{
    TContexteCle ctx = ContexteRSA(FCle, true, AOptions);
    const auto* entree = reinterpret_cast<const unsigned char*>(ADonnees.constData());
    size_t taille = 0;
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &taille, entree, size_t(ADonnees.size())) != 1)
        Lever(RS_CertificatX509::SEchecTailleChiffree);
    QByteArray r(qsizetype(taille), '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(r.data()), &taille, entree,
                         size_t(ADonnees.size()))
        != 1)
        Lever(RS_CertificatX509::SEchecChiffrement, NTE_BAD_DATA);
    r.resize(qsizetype(taille));
    std::reverse(r.begin(), r.end());
    return r;
}

QByteArray TCertificatX509::DechiffrerRSA(const QByteArray& ADonnees, Cardinal AOptions) const
{
    TContexteCle ctx = ContexteRSA(FCle, false, AOptions);
    QByteArray bloc = ADonnees;
    std::reverse(bloc.begin(), bloc.end());
    const auto* entree = reinterpret_cast<const unsigned char*>(bloc.constData());
    size_t taille = 0;
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &taille, entree, size_t(bloc.size())) != 1)
        Lever(RS_CertificatX509::SEchecDechiffrement, NTE_BAD_DATA);
    QByteArray r(qsizetype(taille), '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(r.data()), &taille, entree, size_t(bloc.size()))
        != 1) {
        DerniereErreur();
        Lever(RS_CertificatX509::SEchecDechiffrement, NTE_BAD_DATA);
    }
    r.resize(qsizetype(taille));
    return r;
}
