#include "compat/net/Http.h"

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
    if (code == CURLE_OK) {
        long statut = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
        reponse.Recue = true;
        reponse.Statut = Integer(statut);
    } else if (reception.Depasse)
        reponse.Erreur = QStringLiteral("Réponse trop longue");
    else
        reponse.Erreur = QString::fromUtf8(erreur[0] ? erreur : curl_easy_strerror(code));
    curl_slist_free_all(entetes);
    curl_easy_cleanup(c);
    return reponse;
}
