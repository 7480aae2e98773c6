#include "platform/ClientHttp.h"

#include "compat/crypto/CertificatX509.h"
#include "compat/net/Http.h"
#include "compat/rtl/Exceptions.h"
#include "platform/SessionWinHttp.h"

#include <thread>

TConditionFinDAttenteLongBool::TConditionFinDAttenteLongBool(const std::atomic<bool>& ADrapeau,
                                                             bool AIgnorerArretApplication)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FDrapeau(ADrapeau),
      FIgnorerArretApplication(AIgnorerArretApplication)
{
}

bool TConditionFinDAttenteLongBool::EstTerminee(bool AArretApplication)
{
    return FDrapeau.load() || (AArretApplication && !FIgnorerArretApplication);
}

TClientHttp::TClientHttp(const Ref<IAttente>& AAttente, const QString& AServeur, Word APortTcp,
                         const TypeInfoProxyHttp* ASession)
    : FAttente(AAttente ? AAttente : Ref<IAttente>(NouveauRef<IAttente, TAttenteBloquante>())), FServeur(AServeur),
      FPortTcp(APortTcp)
{
    if (ASession)
        FSession = *ASession;
}

TypeInfoProxyHttp TClientHttp::InfoProxy() const
{
    return FSession ? *FSession : TSingletonSessionWinHttp::InfoProxy();
}

TRequeteHttp::TRequeteHttp(TClientHttp* AClientHttp, const QString& AMethode, const QString& AParamUrl, bool AHttps,
                           bool APragmaNoCache, const QString& AVersionHttp)
    : FClient(AClientHttp), FMethode(AMethode), FPragmaNoCache(APragmaNoCache), FVersionHttpAttendue(AVersionHttp)
{
    const QString serveur = AClientHttp->Serveur().contains(u':') && !AClientHttp->Serveur().startsWith(u'[')
                                ? u'[' + AClientHttp->Serveur() + u']'
                                : AClientHttp->Serveur();
    FUrl = (AHttps ? QStringLiteral("https://") : QStringLiteral("http://")) + serveur;
    if (AClientHttp->PortTcp() != 0)
        FUrl += u':' + QString::number(AClientHttp->PortTcp());
    FUrl += AParamUrl.startsWith(u'/') ? AParamUrl : u'/' + AParamUrl;
}

void TRequeteHttp::AffecterTimeOuts(Integer AnResolveTimeout, Integer AnConnectTimeout, Integer AnSendTimeout,
                                    Integer AnReceiveTimeout)
{
    const Integer delais[4] = {AnResolveTimeout, AnConnectTimeout, AnSendTimeout, AnReceiveTimeout};
    for (int i = 0; i < 4; ++i)
        FDelais[i] = delais[i] > 0 ? Cardinal(delais[i]) : 0;
}

void TRequeteHttp::AjouterCertificatClient(const Ref<ICertificat>& ACertificat)
{
    const auto* c = ACertificat ? dynamic_cast<TCertificat*>(ACertificat.Get()) : nullptr;
    if (!c || !c->GetX509() || !c->GetX509()->ACleePrivee())
        throw EExceptionWinhttp(ERREUR_HTTP_CERTIFICAT_SANS_CLE, QStringLiteral("WinHttpSetOption"));
    FCertificatClient = c->GetX509()->EnPem(true);
}

void TRequeteHttp::Executer(const QByteArray& ADonnees, const QString& AEntetesSupplementaires,
                            bool AVerifierVersionHttp)
{
    TypeRequeteHttp requete;
    requete.Methode = FMethode;
    requete.Url = FUrl;
    requete.Corps = ADonnees;
    for (const QString& ligne : AEntetesSupplementaires.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        requete.EnTetes.append(ligne.toLatin1());
    if (FPragmaNoCache)
        requete.EnTetes.append("Pragma: no-cache");
    requete.DelaiResolution = FDelais[0];
    requete.DelaiConnexion = FDelais[1];
    requete.DelaiEnvoi = FDelais[2];
    requete.DelaiReception = FDelais[3];
    requete.Cookies = FCookies;
    requete.CertificatClient = FCertificatClient;
    const TypeInfoProxyHttp proxy = FClient->InfoProxy();
    requete.GenreProxy = proxy.GenreConfig;
    requete.Proxy = proxy.ServeurProxy;
    requete.PasDeProxyPour = proxy.PasDeProxyPour;
    requete.EnTetes.prepend("User-Agent: " + TSingletonSessionWinHttp::UserAgent().toUtf8());
    std::atomic<bool> interrompre{false};
    std::atomic<bool> fini{false};
    requete.Interrompre = [&interrompre] { return interrompre.load(); };

    IAttente* attente = FClient->Attente().Get();
    TypeReponseHttp reponse;
    std::thread fil([&] {
        reponse = EnvoyerRequeteHttp(requete);
        fini.store(true);
        attente->Reveiller();
    });
    try {
        FClient->Attente()->Attendre(NouveauRef<IConditionFinDAttente, TConditionFinDAttenteLongBool>(fini, false),
                                     INFINITE);
    } catch (...) {
        interrompre.store(true);
        fil.join();
        throw;
    }
    if (!fini.load())
        interrompre.store(true);
    fil.join();
    if (reponse.Interrompue || (interrompre.load() && !reponse.Recue))
        throw CreerExceptionArretApplication();
    if (!reponse.Recue)
        throw EExceptionWinhttp(Cardinal(reponse.CodeErreur), QStringLiteral("API_SEND_REQUEST"), reponse.Erreur);
    FVersion = reponse.Version;
    FStatut = reponse.Statut;
    FRaison = reponse.Raison;
    FEnTetes = reponse.EnTetes;
    FReponse = reponse.Corps;
    if (AVerifierVersionHttp)
        VerifierProxy();
}

QString TRequeteHttp::TousLesEntetesReponse() const
{
    if (FVersion.isEmpty())
        return QString();
    return FVersion + u' ' + StatutReponse() + (FRaison.isEmpty() ? QString() : u' ' + FRaison)
           + QStringLiteral("\r\n") + QString::fromLatin1(FEnTetes);
}

QString TRequeteHttp::EnTete(const QByteArray& ANom) const
{
    for (const QByteArray& ligne : FEnTetes.split('\n')) {
        const qsizetype deuxPoints = ligne.indexOf(':');
        if (deuxPoints > 0 && ligne.left(deuxPoints).trimmed().compare(ANom, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(ligne.mid(deuxPoints + 1).trimmed());
    }
    return QString();
}

void TRequeteHttp::VerifierProxy() const
{
    const QString version = VersionReponse();
    const QString statut = StatutReponse();
    const QString entetes = TousLesEntetesReponse();
    if (statut == u"200" || !(version < FVersionHttpAttendue) || FVersionHttpAttendue != u"HTTP/1.1"
        || version != u"HTTP/1.0" || statut != u"407" || !entetes.contains(QStringLiteral("Proxy-Authenticate: NTLM")))
        return;
    for (const char* v : {"2.4", "2.5", "2.6", "2.7", "3.0", "3.1"})
        if (entetes.contains(QStringLiteral("(squid/") + QString::fromLatin1(v)))
            throw Exception(RS_ClientHttp::SProxySquid, {QString::fromLatin1(v), entetes});
    throw Exception(RS_ClientHttp::SProxyHttp10, {entetes});
}
