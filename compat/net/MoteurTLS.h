#pragma once
// The client side of a TLS connection that moves no bytes itself: the
// caller feeds what arrives and sends what the engine produces. TLS 1.2 at
// least; the server's chain and name are always checked against the
// system's trusted authorities (SSL_CERT_FILE and SSL_CERT_DIR honoured).

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace RS_MoteurTLS {
CV_RESOURCESTRING(MoteurTLS, SEchecTLS, "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)")
}

class TCertificatX509;

// The server broke off the handshake after it had asked for a client
// certificate and got none; the message is the text of the authorities it
// accepts.
class ECertificatClientExige : public Exception
{
    CV_EXCEPTION(ECertificatClientExige, Exception)
};

struct ssl_st;
struct ssl_ctx_st;
struct bio_st;

class TMoteurTLS
{
public:
    // Exception with the TLS message when the name is empty or the library
    // cannot be set up.
    explicit TMoteurTLS(const QString& ANomServeur);
    ~TMoteurTLS();
    TMoteurTLS(const TMoteurTLS&) = delete;
    TMoteurTLS& operator=(const TMoteurTLS&) = delete;

    // The first handshake message, into the bytes to send.
    void Demarrer();
    // Takes received bytes and goes as far as they allow; false when a
    // record is incomplete and more bytes are needed. Exception on a
    // refused peer or broken data.
    bool Traiter(const QByteArray& ADonnees);
    // Plain data into records (several when long, none when empty).
    void Chiffrer(const QByteArray& ADonnees);
    // The close notification, into the bytes to send.
    void Fermer();

    QByteArray ExtraireSortie();
    QByteArray ExtraireDechiffre();
    bool Etabli() const { return FEtabli; }

    // The server asked for a client certificate and none was decided: the
    // handshake waits until DefinirCertificatClient, then Traiter (with no
    // new bytes) goes on.
    bool CertificatDemande() const { return FCertificatDemande; }
    // The authorities the server accepts (DER names; empty: any) and their text.
    QList<QByteArray> AutoritesAcceptees() const;
    QString TexteAutoritesAcceptees() const;
    // The certificate (with its private key) offered when the server asks;
    // null to answer without one. Exception with the TLS message when the
    // key is missing or the library refuses the pair.
    void DefinirCertificatClient(const TCertificatX509* ACertificat);
    bool FermeParLePair() const { return FFermeParLePair; }

    // "Protocole ... / Chiffrement ..., n bits / Hachage ..., n bits /
    // Échange des clés ..., n bits" with the names of the peers' system.
    QString InfosConnexion() const;

private:
    void RecupererSortie();
    bool EnAttenteDeCertificat(int ARetour);
    static int SurDemandeCertificat(ssl_st* ASsl, void* AMoteur);
    [[noreturn]] void Lever(int ARetour);

    ssl_ctx_st* FContexte = nullptr;
    ssl_st* FSsl = nullptr;
    bio_st* FEntree = nullptr; // owned by FSsl
    bio_st* FSortieBio = nullptr; // owned by FSsl
    QByteArray FSortie;
    QByteArray FDechiffre;
    bool FEtabli = false;
    bool FFermeParLePair = false;
    bool FCertificatDemande = false;
    bool FChoixCertificatFait = false;
    bool FCertificatPresente = false;
    bool FDemandeRecue = false;
};

// The names of the connection text, "0x" and eight hexadecimal digits for
// a value outside the tables.
QString NomProtocoleTLS(quint32 AValeur);
QString NomChiffrementTLS(quint32 AValeur);
QString NomHachageTLS(quint32 AValeur);
QString NomEchangeClesTLS(quint32 AValeur);
