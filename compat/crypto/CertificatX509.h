#pragma once
// One X.509 certificate, with its private key when one came with it, as
// the certificate stores keep them: PEM text. Serial numbers are given in
// the peers' stored order (least significant byte first); signatures in
// the usual order (most significant byte first).

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

namespace RS_CertificatX509 {
CV_RESOURCESTRING(CertificatX509, SEchecSignatureVerifiee, "La vérification de la signature a échoué [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecCle, "Impossible de récupérer la clé [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecClePrivee, "Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s")
CV_RESOURCESTRING(CertificatX509, SEchecDeserialisation, "Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s")
}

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

    QByteArray EnPem(bool AAvecCle) const;
    QByteArray EnDer() const;
    bool ACleePrivee() const { return FCle != nullptr; }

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

    // PKCS #1 v1.5 signature of the digest of the data with the private key.
    QByteArray Signer(const QByteArray& ADonnees, Cardinal AAlgorithme) const;
    // True, or an Exception with the verification message.
    bool VerifierSignature(const QByteArray& ADonnees, const QByteArray& ASignature, Cardinal AAlgorithme) const;

private:
    TCertificatX509(x509_st* ACertificat, evp_pkey_st* ACle);
    x509_st* FCertificat;
    evp_pkey_st* FCle;
};
