#pragma once
// One X.509 certificate, with its private key when one came with it, as
// the certificate stores keep them: PEM text. Serial numbers are given in
// the peers' stored order (least significant byte first); signatures in
// the usual order (most significant byte first).

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace RS_CertificatX509 {
CV_RESOURCESTRING(CertificatX509, SEchecSignatureVerifiee, "La vérification de la signature a échoué [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecCle, "Impossible de récupérer la clé [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecClePrivee, "Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecDeserialisation, "Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecNomConvivial,
                  "Erreur d'évaluation du nom convivial d'un certificat [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecTailleChiffree, "Impossible de récupérer la taille chiffrée [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecChiffrement, "Impossible de chiffrer [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecDechiffrement, "Impossible de déchiffrer [0x%0:.8x] : %1:s")
}

// RSA encryption flag of the callers: OAEP padding instead of PKCS #1 v1.5.
inline constexpr Cardinal CRYPT_OAEP = 0x40;

// Digest identifiers of the callers.
inline constexpr Cardinal CALG_MD5 = 0x8003;
inline constexpr Cardinal CALG_SHA1 = 0x8004;
inline constexpr Cardinal CALG_SHA_256 = 0x800C;
inline constexpr Cardinal CALG_SHA_384 = 0x800D;
inline constexpr Cardinal CALG_SHA_512 = 0x800E;

// Bits of the extended usages: 0 client authentication, 1 server authentication.
inline constexpr quint32 UE_BIT_CLIENT = 1u << 0;
inline constexpr quint32 UE_BIT_SERVEUR = 1u << 1;

struct x509_st;
struct evp_pkey_st;

class TCertificatX509
{
public:
    ~TCertificatX509();
    TCertificatX509(const TCertificatX509&) = delete;
    TCertificatX509& operator=(const TCertificatX509&) = delete;

    // The first certificate of the text and the private key that goes with
    // it, if the text holds one. Exception with the reading message when
    // there is no certificate or the key is not the certificate's.
    static std::unique_ptr<TCertificatX509> DepuisPem(const QByteArray& APem);
    std::unique_ptr<TCertificatX509> Dupliquer() const;

    // The friendly name, when there is one, travels in the certificate's
    // trusted form ("TRUSTED CERTIFICATE"), which the reading takes too.
    QByteArray EnPem(bool AAvecCle) const;
    QByteArray EnDer() const;
    bool ACleePrivee() const { return FCle != nullptr; }
    // For the TLS layer, which presents the certificate as a client's.
    x509_st* CertificatBrut() const { return FCertificat; }
    evp_pkey_st* CleBrute() const { return FCle; }

    // Exception with the friendly-name message when the certificate has none.
    QString NomConvivial() const;
    // Empty removes it.
    void DefinirNomConvivial(const QString& ANom);

    // "CN=..., O=..." in the order of the certificate; empty for an empty name.
    QString NomSujet() const;
    QString NomEmetteur() const;
    // UE_BIT_* of the extension; 0 without one.
    quint32 UsagesEtendus() const;
    // The bits of the first byte of the key-usage extension (0x80 digital
    // signature ... 0x01 encipher only); 0 without one.
    quint8 OctetUsagesCle() const;
    QDateTime DebutValidite() const; // UTC
    QDateTime FinValidite() const;   // UTC
    QByteArray EmpreinteSha1() const;
    QByteArray NumeroSerie() const; // least significant byte first

    // Same serial (length and bytes) and the issuer of that text ("CN=x, O=y").
    bool EstEmisPar(const QString& AEmetteur, const QByteArray& ANumeroSerie) const;

    // True when the issuer is one of these names (DER), or when the list is empty.
    bool EmisParUnDe(const QList<QByteArray>& ANomsDer) const;

    // PKCS #1 v1.5 signature of the digest of the data with the private key.
    QByteArray Signer(const QByteArray& ADonnees, Cardinal AAlgorithme) const;
    // True, or an Exception with the verification message.
    bool VerifierSignature(const QByteArray& ADonnees, const QByteArray& ASignature, Cardinal AAlgorithme) const;

    // RSA with the key pair of the certificate (PKCS #1 v1.5, or OAEP with
    // CRYPT_OAEP), the encrypted block least significant byte first as the
    // peers keep it. Exception with the key message without a private RSA key.
    QByteArray ChiffrerRSA(const QByteArray& ADonnees, Cardinal AOptions) const;
    QByteArray DechiffrerRSA(const QByteArray& ADonnees, Cardinal AOptions) const;

private:
    TCertificatX509(x509_st* ACertificat, evp_pkey_st* ACle);
    x509_st* FCertificat;
    evp_pkey_st* FCle;
};
