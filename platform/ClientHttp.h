#pragma once
// The HTTP client of the program: a client names a server and port, a
// request is one exchange with it. The exchange runs on a worker thread
// while the caller waits through its wait object (a nested wait on the
// main thread, a blocking one elsewhere); the application's stop ends the
// exchange. Redirections are not followed: the caller reads the status.

#include "core/trace/Attente.h"

#include "platform/Certificat.h"
#include "platform/SessionWinHttp.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

namespace RS_ClientHttp {
CV_RESOURCESTRING(ClientHttp, SProxySquid,
                  "L'authentification Windows a échoué car vous utilisez la version %0:s de Squid qui ne gère pas HTTP "
                  "version 1.1\r\nEntêtes HTTP :\r\n%1:s")
CV_RESOURCESTRING(ClientHttp, SProxyHttp10,
                  "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP version "
                  "1.1\r\nEntêtes HTTP :\r\n%s")
}

// Over when the flag is set, or when the application stops unless told to
// ignore it.
class TConditionFinDAttenteLongBool : public TObjetInterfacable, public virtual IConditionFinDAttente
{
    CV_CLASSE(TConditionFinDAttenteLongBool, TObjetInterfacable)
    CV_INTERFACES(TConditionFinDAttenteLongBool, IConditionFinDAttente)

    TConditionFinDAttenteLongBool(const std::atomic<bool>& ADrapeau, bool AIgnorerArretApplication);
    bool EstTerminee(bool AArretApplication) override;

private:
    const std::atomic<bool>& FDrapeau;
    bool FIgnorerArretApplication;
};

class TClientHttp : public TObject
{
    CV_CLASSE(TClientHttp, TObject)

    // Without a wait object the calling thread blocks. Port 0: the scheme's
    // own. Without a session, the process's proxy configuration applies.
    TClientHttp(const Ref<IAttente>& AAttente, const QString& AServeur, Word APortTcp,
                const TypeInfoProxyHttp* ASession = nullptr);
    TClientHttp(const TClientHttp&) = delete;
    TClientHttp& operator=(const TClientHttp&) = delete;

    const Ref<IAttente>& Attente() const { return FAttente; }
    const QString& Serveur() const { return FServeur; }
    Word PortTcp() const { return FPortTcp; }
    TypeInfoProxyHttp InfoProxy() const;

private:
    Ref<IAttente> FAttente;
    QString FServeur;
    Word FPortTcp;
    std::optional<TypeInfoProxyHttp> FSession;
};

class TRequeteHttp : public TObject
{
    CV_CLASSE(TRequeteHttp, TObject)

    TRequeteHttp(TClientHttp* AClientHttp, const QString& AMethode, const QString& AParamUrl, bool AHttps,
                 bool APragmaNoCache, const QString& AVersionHttp = QStringLiteral("HTTP/1.1"));
    TRequeteHttp(const TRequeteHttp&) = delete;
    TRequeteHttp& operator=(const TRequeteHttp&) = delete;

    // Milliseconds each.
    void AffecterTimeOuts(Integer AnResolveTimeout, Integer AnConnectTimeout, Integer AnSendTimeout,
                          Integer AnReceiveTimeout);
    void DesactiverCookies() { FCookies = false; }
    // Presented when the server asks for a client certificate.
    // EExceptionWinhttp (12185) when the certificate has no private key.
    void AjouterCertificatClient(const Ref<ICertificat>& ACertificat);
    // Sends the body with the extra header lines (CRLF-separated) and waits
    // for the whole answer. EExceptionWinhttp when no answer came, the
    // stop exception when the application stops, the proxy messages for a
    // Windows authentication asked by an HTTP/1.0 proxy when asked to check.
    void Executer(const QByteArray& ADonnees, const QString& AEntetesSupplementaires, bool AVerifierVersionHttp);

    QString VersionReponse() const { return FVersion; }
    QString StatutReponse() const { return FStatut ? QString::number(FStatut) : QString(); }
    QString StrStatutReponse() const { return FRaison; }
    QString TypeMimeReponse() const { return EnTete("Content-Type"); }
    // The status line and the header lines, each ended by CRLF, whole.
    QString TousLesEntetesReponse() const;
    QString EncodageContenu() const { return EnTete("Content-Encoding"); }
    QString SetCookie() const { return EnTete("Set-Cookie"); }
    const QByteArray& Reponse() const { return FReponse; }

private:
    QString EnTete(const QByteArray& ANom) const;
    void VerifierProxy() const;

    TClientHttp* FClient;
    QString FMethode;
    QString FUrl;
    bool FPragmaNoCache;
    QString FVersionHttpAttendue;
    bool FCookies = true;
    QByteArray FCertificatClient;
    Cardinal FDelais[4] = {0, 60000, 30000, 30000};
    QString FVersion;
    Integer FStatut = 0;
    QString FRaison;
    QByteArray FEnTetes;
    QByteArray FReponse;
};
