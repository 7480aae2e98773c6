#include "platform/ServiceRequeteHttpThreadSecondaire.h"

#include "platform/ClientHttp.h"
#include "platform/Type_UrlDecomposee.h"

TThreadRequeteHttp::TThreadRequeteHttp(const QString& AUrl, const QString& AMethode, const QString& AEntetes,
                                       const QByteArray& ARequete, Integer AnResolveTimeout, Integer AnConnectTimeout,
                                       Integer AnSendTimeout, Integer AnReceiveTimeout)
    : FUrl(AUrl), FMethode(AMethode), FEntetes(AEntetes), FRequete(ARequete),
      FDelais{AnResolveTimeout, AnConnectTimeout, AnSendTimeout, AnReceiveTimeout}
{
}

TThreadRequeteHttp::~TThreadRequeteHttp()
{
    Attendre();
}

void TThreadRequeteHttp::Demarrer()
{
    FFil = std::thread([this] {
        try {
            Executer();
        } catch (const Exception& e) {
            FException.reset(e.Clone());
        } catch (const std::exception& e) {
            FException = std::make_unique<Exception>(QString::fromLocal8Bit(e.what()));
        }
        FTermine.store(true);
    });
}

void TThreadRequeteHttp::Attendre()
{
    if (FFil.joinable())
        FFil.join();
}

void TThreadRequeteHttp::Executer()
{
    TypeUrlDecomposee url;
    url.SetUrlComplete(FUrl);
    TClientHttp* client = Nouveau<TClientHttp>(nullptr, url.NomServeur, url.PortTcp);
    TRequeteHttp* requete = nullptr;
    try {
        requete = Nouveau<TRequeteHttp>(client, FMethode, url.ParamUrl + url.ExtraInfo, url.Https, false,
                                        QStringLiteral("HTTP/1.1"));
        requete->AffecterTimeOuts(FDelais[0], FDelais[1], FDelais[2], FDelais[3]);
        QString entetes = FEntetes;
        if (!url.Identifiant.isEmpty()) {
            if (!entetes.isEmpty())
                entetes += QStringLiteral("\r\n");
            entetes += url.AuthentificationBasique();
        }
        requete->Executer(FRequete, entetes, true);
        FReponse = requete->Reponse();
        FTypeMimeReponse = requete->TypeMimeReponse();
        FSetCookieReponse = requete->SetCookie();
        FStatutReponse = requete->StatutReponse();
        if (FStatutReponse.size() != 3 || !FStatutReponse.startsWith(u'2'))
            throw Exception(requete->StrStatutReponse());
    } catch (...) {
        if (requete)
            Liberer(requete);
        Liberer(client);
        throw;
    }
    Liberer(requete);
    Liberer(client);
}

TServiceRequeteHttpThreadSecondaire::~TServiceRequeteHttpThreadSecondaire()
{
    if (FThread)
        Liberer(FThread);
}

void TServiceRequeteHttpThreadSecondaire::LancerRequete(TThreadRequeteHttp* AThread)
{
    if (FThread)
        Liberer(FThread);
    FThread = AThread;
    FThread->Demarrer();
}

bool TServiceRequeteHttpThreadSecondaire::Scruter()
{
    if (!FThread || !FThread->EstTermine())
        return false;
    FThread->Attendre();
    ThreadTermine();
    Liberer(FThread);
    FThread = nullptr;
    return true;
}

void TServiceRequeteHttpThreadSecondaire::ThreadTermine()
{
    TraiterReponse(FThread->Reponse(), FThread->TypeMimeReponse(), FThread->PrendreException());
}
