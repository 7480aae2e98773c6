#include "compat/net/Http.h"

#include "compat/net/ProxySysteme.h"

#include <curl/curl.h>

#include <mutex>

namespace {

void InitialiserCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TReception
{
    QByteArray* Corps;
    qint64 Max;
    bool Depasse = false;
};

size_t Recevoir(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte)
{
    auto* r = static_cast<TReception*>(AContexte);
    const size_t n = ATaille * ANombre;
    if (r->Corps->size() + qint64(n) > r->Max) {
        r->Depasse = true;
        return 0;
    }
    r->Corps->append(AOctets, qsizetype(n));
    return n;
}

// A new head (after "100 Continue", or a proxy's) replaces the one before.
size_t RecevoirEnTete(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte)
{
    auto* r = static_cast<TypeReponseHttp*>(AContexte);
    const size_t n = ATaille * ANombre;
    const QByteArray ligne(AOctets, qsizetype(n));
    if (ligne.startsWith("HTTP/")) {
        r->EnTetes.clear();
        const QByteArray sansFin = ligne.trimmed();
        const qsizetype espace = sansFin.indexOf(' ');
        r->Version = QString::fromLatin1(espace < 0 ? sansFin : sansFin.left(espace));
        const qsizetype second = espace < 0 ? -1 : sansFin.indexOf(' ', espace + 1);
        r->Raison = second < 0 ? QString() : QString::fromLatin1(sansFin.mid(second + 1));
        return n;
    }
    if (ligne != "\r\n" && r->EnTetes.size() + qsizetype(n) <= 1024 * 1024)
        r->EnTetes.append(ligne);
    return n;
}

int Progression(void* AContexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* requete = static_cast<const TypeRequeteHttp*>(AContexte);
    return requete->Interrompre && requete->Interrompre() ? 1 : 0;
}

} // namespace

TypeReponseHttp EnvoyerRequeteHttp(const TypeRequeteHttp& ARequete)
{
    TypeReponseHttp reponse;
    InitialiserCurl();
    CURL* c = curl_easy_init();
    if (!c) {
        reponse.Erreur = QStringLiteral("Initialisation de la requête impossible");
        return reponse;
    }
    const QByteArray url = ARequete.Url.toUtf8();
    const QByteArray methode = ARequete.Methode.toUpper().toLatin1();
    curl_slist* entetes = nullptr;
    for (const QByteArray& e : ARequete.EnTetes)
        entetes = curl_slist_append(entetes, e.constData());
    TReception reception{&reponse.Corps, ARequete.TailleMaxReponse};
    char erreur[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Recevoir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reception);
    const QString schema = ARequete.Url.section(u':', 0, 0).toLower();
    const QByteArray proxy = ProxyDeLaListe(ARequete.Proxy, schema).toUtf8();
    const QByteArray pasDeProxy = ListeSansProxyPourCurl(ARequete.PasDeProxyPour).toUtf8();
    QByteArray proxySysteme;
    if (ARequete.GenreProxy == 0) {
        // The system's settings; without a proxy there, the transfer
        // library still takes the environment's.
        QString trouve;
        if (ProxySystemePourUrl(ARequete.Url, trouve)) {
            proxySysteme = trouve.toUtf8();
            curl_easy_setopt(c, CURLOPT_PROXY, proxySysteme.constData());
        }
    } else if (ARequete.GenreProxy == 1)
        curl_easy_setopt(c, CURLOPT_PROXY, "");
    else if (ARequete.GenreProxy == 3) {
        // An empty entry for the scheme means direct access.
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        curl_easy_setopt(c, CURLOPT_NOPROXY, pasDeProxy.constData());
    }
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The same trusted authorities as the TLS engine's, which OpenSSL takes
    // from these when they are set.
    const QByteArray fichierAutorites = qgetenv("SSL_CERT_FILE");
    const QByteArray dossierAutorites = qgetenv("SSL_CERT_DIR");
    if (!fichierAutorites.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, fichierAutorites.constData());
    if (!dossierAutorites.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAPATH, dossierAutorites.constData());
    if (!ARequete.CertificatClient.isEmpty()) {
        // The key is found among the blocks of the same text.
        curl_blob certificat{const_cast<char*>(ARequete.CertificatClient.constData()),
                             size_t(ARequete.CertificatClient.size()), CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certificat);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &certificat);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RecevoirEnTete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &reponse);
    if (ARequete.Cookies)
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    if (ARequete.Interrompre) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progression);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &ARequete);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    if (methode == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(ARequete.Corps.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, ARequete.Corps.constData());
    } else if (methode != "GET")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, methode.constData());
    if (ARequete.DelaiConnexion)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(ARequete.DelaiConnexion));
    // Sending and receiving each have their delay: a transfer that stalls
    // longer than the larger one fails, and the whole exchange is bounded.
    const Cardinal attente = qMax(ARequete.DelaiEnvoi, ARequete.DelaiReception);
    if (attente) {
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(qMax<Cardinal>(1, (attente + 999) / 1000)));
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(ARequete.DelaiResolution) + long(ARequete.DelaiConnexion)
                                                    + long(ARequete.DelaiEnvoi) + long(ARequete.DelaiReception));
    }

    const CURLcode code = curl_easy_perform(c);
    reponse.CodeErreur = Integer(code);
    if (code == CURLE_OK) {
        long statut = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
        reponse.Recue = true;
        reponse.Statut = Integer(statut);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        reponse.Interrompue = true;
        reponse.Erreur = QString::fromUtf8(curl_easy_strerror(code));
    } else if (reception.Depasse)
        reponse.Erreur = QStringLiteral("Réponse trop longue");
    else
        reponse.Erreur = QString::fromUtf8(erreur[0] ? erreur : curl_easy_strerror(code));
    curl_slist_free_all(entetes);
    curl_easy_cleanup(c);
    return reponse;
}
