#pragma once
// HTTP requests over libcurl (the only place libcurl is called): one
// blocking exchange per call, for a worker thread. Only http and https are
// followed, redirections are not, and the answer is capped. TLS 1.2 at
// least, the server checked against the system's authorities
// (SSL_CERT_FILE and SSL_CERT_DIR honoured).

#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

struct TypeRequeteHttp
{
    QString Methode = QStringLiteral("GET");
    QString Url;
    // "Nom: valeur" lines.
    QList<QByteArray> EnTetes;
    QByteArray Corps;
    // Milliseconds; 0 for the library's default (resolution) or no limit.
    Cardinal DelaiResolution = 0;
    Cardinal DelaiConnexion = 60000;
    Cardinal DelaiEnvoi = 30000;
    Cardinal DelaiReception = 30000;
    // Bytes of answer kept at most; the exchange fails beyond.
    qint64 TailleMaxReponse = 16 * 1024 * 1024;
    // 0 the system's settings (the environment's http_proxy, https_proxy and
    // no_proxy, the desktop's, PAC and WPAD as these name them), 1 no
    // proxy, 3 the proxy named (host:port) with the hosts that go around it
    // (comma-separated).
    Cardinal GenreProxy = 0;
    QString Proxy;
    QString PasDeProxyPour;
    // PEM of the certificate and private key presented when the server asks
    // for a client certificate; none when empty.
    QByteArray CertificatClient;
    // Cookies the answers set are kept for this exchange only; none when false.
    bool Cookies = true;
    // Asked about twice a second and at each block; true stops the exchange.
    std::function<bool()> Interrompre;
};

struct TypeReponseHttp
{
    // False when no answer came (the reason in Erreur).
    bool Recue = false;
    Integer Statut = 0;
    QByteArray Corps;
    QString Erreur;
    // From the last response head: "HTTP/1.1", the reason phrase, and the
    // header lines each ended by CRLF, whole whatever their length.
    QString Version;
    QString Raison;
    QByteArray EnTetes;
    // Stopped by Interrompre.
    bool Interrompue = false;
    // The transfer library's code of the failure (0 when an answer came).
    Integer CodeErreur = 0;

    // A three-digit status starting with 2.
    bool EstSucces() const { return Recue && Statut >= 200 && Statut <= 299; }
};

// Never raises: every failure is in the answer.
TypeReponseHttp EnvoyerRequeteHttp(const TypeRequeteHttp& ARequete);
