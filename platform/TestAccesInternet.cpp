#include "platform/TestAccesInternet.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Attente.h"
#include "core/trace/Traceurs.h"

#include "compat/net/ProxySysteme.h"
#include "compat/net/UtilitairesWinsock.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/CVDirectory.h"
#include "platform/ClientHttp.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

const QString Asterisques = QString(47, u'*');

void Tracer(TCustomTraceur* ATraceur, const QString& ATexte)
{
    if (ATraceur)
        ATraceur->TracerChaine(ATexte);
}

void TracerUtilisateur(TCustomTraceur* ATraceur)
{
    Tracer(ATraceur, u' '
                         + Format(RS_TestAccesInternet::SUtilisateurWindows.Texte(),
                                  {qEnvironmentVariable("USERDOMAIN"), qEnvironmentVariable("USERNAME")}));
}

struct TLibererObjet
{
    void operator()(TObject* AObjet) const { Liberer(AObjet); }
};
template <class T>
using TPropre = std::unique_ptr<T, TLibererObjet>;

Ref<IAttente> AttenteRequete(bool AAttenteApplication)
{
    Ref<IAttente> attente;
    if (AAttenteApplication && TSingletonDictionnaireExtensions::TryGet(attente))
        return attente;
    return NouveauRef<IAttente, TAttenteBloquante>();
}

// Each member found, with its twin for the maker's site.
const std::pair<TypeResultatTestInternet, TypeResultatTestInternet> Jumeaux[] = {
    {TypeResultatTestInternet::RTI_DnsOK, TypeResultatTestInternet::RTI_DnsOKEditeur},
    {TypeResultatTestInternet::RTI_HttpOK, TypeResultatTestInternet::RTI_HttpOKEditeur},
    {TypeResultatTestInternet::RTI_HttpsOK, TypeResultatTestInternet::RTI_HttpsOKEditeur},
    {TypeResultatTestInternet::RTI_SiteOK, TypeResultatTestInternet::RTI_SiteOKEditeur},
};

bool Fonctionne(const TypeResultatsTestInternet& AResultat)
{
    return AResultat.Contient(TypeResultatTestInternet::RTI_SiteOK);
}

bool EssayerConfiguration(const TypeInfoProxyHttp& AInfoProxy, const QString& ATitre, bool AAttenteApplication,
                          TCustomTraceur* ATraceur, const TProgressionTestInternet* AProgression,
                          TypeInfoProxyHttp& ATrouvee)
{
    if (!Fonctionne(TesterConfigurationProxy(AInfoProxy, ATitre, AAttenteApplication, ATraceur, AProgression, nullptr,
                                             true)))
        return false;
    ATrouvee = AInfoProxy;
    return true;
}

QString TexteProxyFirefox(const QString& AHote, const QString& APort)
{
    if (AHote.isEmpty())
        return QString();
    return APort.isEmpty() || APort == u"0" ? AHote : Format(QStringLiteral("%s:%s"), {AHote, APort});
}

TypeOptionsAutoConfigProxyHttp OptionsFichierPac(const QString& AUrl)
{
    TypeOptionsAutoConfigProxyHttp options;
    options.Options = 2;
    options.UrlFichierPac = AUrl;
    options.AuthNtlmAutorisee = true;
    return options;
}

bool EssayerFirefox(bool AAttenteApplication, bool AAutoriserDecouverte, TCustomTraceur* ATraceur,
                    const TProgressionTestInternet* AProgression, TypeInfoProxyHttp& ATrouvee)
{
    const QString titre = RS_TestAccesInternet::STitreFirefox.Texte();
    const QString dossier = QDir::homePath() + QStringLiteral("/.mozilla/firefox/");
    if (!QDir(dossier).exists())
        return false;
    for (const QString& fichier : TDirectory::SearchFile(dossier, QStringLiteral("prefs.js"))) {
        QFile f(fichier);
        // Preferences are small; anything larger is not one.
        if (f.size() > 16 * 1024 * 1024 || !f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const TypePreferencesProxyFirefox prefs
            = LirePreferencesProxyFirefox(QString::fromUtf8(f.readAll()).split(u'\n'));
        TypeInfoProxyHttp info;
        if (InfoProxyDepuisFirefox(prefs, info)) {
            if (EssayerConfiguration(info, titre, AAttenteApplication, ATraceur, AProgression, ATrouvee))
                return true;
        } else if (AAutoriserDecouverte && !prefs.UrlAutoConfig.isEmpty()
                   && TrouverProxyPourUrl(OptionsFichierPac(prefs.UrlAutoConfig), info)) {
            if (EssayerConfiguration(info, titre, AAttenteApplication, ATraceur, AProgression, ATrouvee))
                return true;
        }
    }
    return false;
}

} // namespace

bool TResultatAccesReelSite::SiteAccessible() const
{
    return FResultatRequeteHttp.TexteException.isEmpty() && FResultatRequeteHttp.StatutReponse == u"200"
           && FResultatRequeteHttps.TexteException.isEmpty() && FResultatRequeteHttps.StatutReponse == u"200";
}

QString TResultatAccesReelSite::GetDetails() const
{
    const auto ligne = [](const QString& AProtocole, const TypeResultatRequete& AResultat) {
        if (AResultat.TexteException.isEmpty() && AResultat.StatutReponse == u"200")
            return Format(RS_TestAccesInternet::SProtocoleOk.Texte(), {AProtocole});
        if (!AResultat.TexteException.isEmpty())
            return Format(RS_TestAccesInternet::SProtocoleErreur.Texte(), {AProtocole, AResultat.TexteException});
        return Format(RS_TestAccesInternet::SProtocoleCode.Texte(),
                      {AProtocole, AResultat.StatutReponse, AResultat.StrStatutReponse});
    };
    return ligne(QStringLiteral("http"), FResultatRequeteHttp) + QStringLiteral("\r\n")
           + ligne(QStringLiteral("https"), FResultatRequeteHttps);
}

TParametresTestAccesInternet& TParametresTestAccesInternet::Courants()
{
    static TParametresTestAccesInternet parametres;
    return parametres;
}

bool TesterRequeteSite(const TypeInfoProxyHttp* ASession, bool AAttenteApplication, const QString& AServeur,
                       const QString& AParamUrl, bool AHttps, TypeResultatRequete& AResultat, TCustomTraceur* ATraceur,
                       Word APortTcp)
{
    AResultat = TypeResultatRequete();
    try {
        TPropre<TClientHttp> client(
            Nouveau<TClientHttp>(AttenteRequete(AAttenteApplication), AServeur, APortTcp, ASession));
        TPropre<TRequeteHttp> requete(Nouveau<TRequeteHttp>(client.get(), QStringLiteral("GET"), AParamUrl, AHttps,
                                                            false, QStringLiteral("HTTP/1.1")));
        requete->AffecterTimeOuts(2000, 10000, 10000, 10000);
        requete->Executer(QByteArray(), QString(), false);
        AResultat.StatutReponse = requete->StatutReponse();
        AResultat.StrStatutReponse = requete->StrStatutReponse();
        Tracer(ATraceur, RS_TestAccesInternet::SConnexionEtablie.Texte());
        Tracer(ATraceur, Format(RS_TestAccesInternet::SCodeHttp.Texte(),
                                {AResultat.StatutReponse, AResultat.StrStatutReponse}));
        return true;
    } catch (const Exception& e) {
        AResultat.TexteException = e.Message();
    } catch (const std::exception& e) {
        AResultat.TexteException = QString::fromLocal8Bit(e.what());
    }
    Tracer(ATraceur, RS_TestAccesInternet::SConnexionEchouee.Texte());
    Tracer(ATraceur, AResultat.TexteException);
    return false;
}

TypeResultatsTestInternet TesterSite(const TypeInfoProxyHttp* ASession, bool AAttenteApplication,
                                     const TypeSiteTest& AHote, const QString& AParamUrl, TCustomTraceur* ATraceur,
                                     TResultatAccesReelSite* AResultatSite)
{
    TypeResultatsTestInternet r;
    Tracer(ATraceur, Format(RS_TestAccesInternet::STentativeDns.Texte(), {AHote.Hote}));
    Integer code = 0;
    QString texte;
    if (!EssayerResoudreNomHote(AHote.Hote, code, texte)) {
        Tracer(ATraceur, Format(RS_TestAccesInternet::SEchecDns.Texte(), {AHote.Hote, Cardinal(code), texte}));
        return r;
    }
    r.Inclure(TypeResultatTestInternet::RTI_DnsOK);
    Tracer(ATraceur, Format(RS_TestAccesInternet::SFinTentativeDns.Texte(), {AHote.Hote}));

    const struct
    {
        bool Https;
        QString Titre;
        Word Port;
        TypeResultatTestInternet Membre;
    } essais[] = {
        {false, RS_TestAccesInternet::STestHttp.Texte() + AHote.Hote, AHote.PortHttp,
         TypeResultatTestInternet::RTI_HttpOK},
        {true, RS_TestAccesInternet::STestHttps.Texte() + AHote.Hote, AHote.PortHttps,
         TypeResultatTestInternet::RTI_HttpsOK},
    };
    for (const auto& essai : essais) {
        if (ATraceur)
            ATraceur->TracerDebutParagraphe(QStringLiteral("test"), essai.Titre);
        TypeResultatRequete resultat;
        if (TesterRequeteSite(ASession, AAttenteApplication, AHote.Hote, AParamUrl, essai.Https, resultat, ATraceur,
                              essai.Port))
            r.Inclure(essai.Membre);
        if (AResultatSite)
            (essai.Https ? AResultatSite->FResultatRequeteHttps : AResultatSite->FResultatRequeteHttp) = resultat;
        if (ATraceur)
            ATraceur->TracerFinParagraphe(QStringLiteral("test"));
    }
    if (r.Contient(TypeResultatTestInternet::RTI_HttpOK) && r.Contient(TypeResultatTestInternet::RTI_HttpsOK))
        r.Inclure(TypeResultatTestInternet::RTI_SiteOK);
    return r;
}

TypeResultatsTestInternet TesterAccesInternet(const TypeInfoProxyHttp* ASession, bool AAttenteApplication,
                                              TCustomTraceur* ATraceur, const TProgressionTestInternet* AProgression,
                                              TResultatAccesReelSite* AResultatSite, bool ATesterAutresSites)
{
    const TParametresTestAccesInternet& parametres = TParametresTestAccesInternet::Courants();
    if (AProgression && AProgression->Information)
        AProgression->Information(RS_TestAccesInternet::STentativeSiteEditeur.Texte());
    TypeResultatsTestInternet r
        = TesterSite(ASession, AAttenteApplication, parametres.SiteEditeur, parametres.PageEditeur, ATraceur, AResultatSite);
    for (const auto& [membre, jumeau] : Jumeaux)
        if (r.Contient(membre))
            r.Inclure(jumeau);
    if (!ATesterAutresSites)
        return r;
    for (int i = 0; i < parametres.SitesTest.size() && !Fonctionne(r); ++i) {
        if (AProgression && AProgression->Information)
            AProgression->Information(Format(RS_TestAccesInternet::STentativeSiteTest.Texte(), {i + 1}));
        r += TesterSite(ASession, AAttenteApplication, parametres.SitesTest[i], QString(), ATraceur, nullptr);
    }
    return r;
}

TypeResultatsTestInternet TesterSessionCourante(bool AAttenteApplication, TCustomTraceur* ATraceur,
                                                const TProgressionTestInternet* AProgression)
{
    Tracer(ATraceur, Asterisques);
    Tracer(ATraceur, u' ' + RS_TestAccesInternet::STestSessionCourante.Texte());
    TracerUtilisateur(ATraceur);
    Tracer(ATraceur, Asterisques);
    return TesterAccesInternet(nullptr, AAttenteApplication, ATraceur, AProgression, nullptr, true);
}

TypeResultatsTestInternet TesterConfigurationProxy(const TypeInfoProxyHttp& AInfoProxy, const QString& ATitre,
                                                   bool AAttenteApplication, TCustomTraceur* ATraceur,
                                                   const TProgressionTestInternet* AProgression,
                                                   TResultatAccesReelSite* AResultatSite, bool ATesterAutresSites)
{
    if (AProgression && AProgression->TextePrincipal && !ATitre.isEmpty())
        AProgression->TextePrincipal(ATitre);
    Tracer(ATraceur, Asterisques);
    if (!ATitre.isEmpty())
        Tracer(ATraceur, ATitre);
    Tracer(ATraceur, AInfoProxy.GenreConfig == 1
                         ? RS_TestAccesInternet::STestSansProxy.Texte()
                         : Format(RS_TestAccesInternet::STestAvecProxy.Texte(), {AInfoProxy.ServeurProxy}));
    TracerUtilisateur(ATraceur);
    Tracer(ATraceur, Asterisques);
    // The configuration is the session: nothing to open or close.
    return TesterAccesInternet(&AInfoProxy, AAttenteApplication, ATraceur, AProgression, AResultatSite,
                               ATesterAutresSites);
}

bool TrouverProxyPourUrl(const TypeOptionsAutoConfigProxyHttp& AOptionsAutoConfig, TypeInfoProxyHttp& AInfoProxy)
{
    if ((AOptionsAutoConfig.Options & 2) && !AOptionsAutoConfig.UrlFichierPac.isEmpty())
        return false;
    const TypeSiteTest& editeur = TParametresTestAccesInternet::Courants().SiteEditeur;
    QString proxy;
    AInfoProxy = TypeInfoProxyHttp();
    if (ProxySystemePourUrl(QStringLiteral("http://") + editeur.Hote, proxy)) {
        AInfoProxy.GenreConfig = 3;
        AInfoProxy.ServeurProxy = proxy;
    } else
        AInfoProxy.GenreConfig = 1;
    return true;
}

bool TrouverConfigurationProxy(TypeInfoProxyHttp& AInfoProxy, bool AAttenteApplication, bool AAutoriserDecouverte,
                               TCustomTraceur* ATraceur, const TProgressionTestInternet* AProgression)
{
    TypeInfoProxyHttp systeme;
    systeme.GenreConfig = 0;
    if (EssayerConfiguration(systeme, RS_TestAccesInternet::STitreSysteme.Texte(), AAttenteApplication, ATraceur,
                             AProgression, AInfoProxy))
        return true;
    TypeInfoProxyHttp direct;
    direct.GenreConfig = 1;
    if (EssayerConfiguration(direct, RS_TestAccesInternet::STitreSansProxy.Texte(), AAttenteApplication, ATraceur,
                             AProgression, AInfoProxy))
        return true;
    Tracer(ATraceur, Format(RS_TestAccesInternet::SEtapeSansObjet.Texte(),
                            {RS_TestAccesInternet::STitreInternetExplorer.Texte()}));
    if (EssayerFirefox(AAttenteApplication, AAutoriserDecouverte, ATraceur, AProgression, AInfoProxy))
        return true;
    if (!AAutoriserDecouverte)
        return false;
    TypeOptionsAutoConfigProxyHttp detection;
    detection.Options = 1;
    detection.OptionsWpad = 3;
    detection.AuthNtlmAutorisee = true;
    TypeInfoProxyHttp decouvert;
    return TrouverProxyPourUrl(detection, decouvert)
           && EssayerConfiguration(decouvert, RS_TestAccesInternet::STitreDecouverte.Texte(), AAttenteApplication,
                                   ATraceur, AProgression, AInfoProxy);
}

TypePreferencesProxyFirefox LirePreferencesProxyFirefox(const QStringList& ALignes)
{
    TypePreferencesProxyFirefox r;
    const auto quatrieme = [](const QString& ALigne) {
        const QStringList pieces = ALigne.split(u'"');
        return pieces.size() > 3 ? pieces[3].trimmed() : QString();
    };
    const auto port = [](const QString& ALigne) {
        const QStringList pieces = ALigne.split(u'"');
        if (pieces.size() <= 2)
            return QString();
        QString p = pieces[2];
        for (const QChar c : {u',', u' ', u';', u')'})
            p.remove(c);
        return p.trimmed();
    };
    // The longer keys first: each is the start of a shorter one's line.
    for (const QString& ligne : ALignes) {
        if (ligne.startsWith(QStringLiteral("user_pref(\"network.proxy.http_port\"")))
            r.PortHttp = port(ligne);
        else if (ligne.startsWith(QStringLiteral("user_pref(\"network.proxy.http\"")))
            r.HoteHttp = quatrieme(ligne);
        else if (ligne.startsWith(QStringLiteral("user_pref(\"network.proxy.no_proxies_on\"")))
            r.PasDeProxyPour = quatrieme(ligne);
        else if (ligne.startsWith(QStringLiteral("user_pref(\"network.proxy.ssl_port\"")))
            r.PortHttps = port(ligne);
        else if (ligne.startsWith(QStringLiteral("user_pref(\"network.proxy.ssl\"")))
            r.HoteHttps = quatrieme(ligne);
        else if (ligne.startsWith(QStringLiteral("user_pref(\"network.proxy.autoconfig_url\"")))
            r.UrlAutoConfig = quatrieme(ligne);
    }
    return r;
}

bool InfoProxyDepuisFirefox(const TypePreferencesProxyFirefox& APreferences, TypeInfoProxyHttp& AInfoProxy)
{
    AInfoProxy = TypeInfoProxyHttp();
    AInfoProxy.PasDeProxyPour = APreferences.PasDeProxyPour;
    if (APreferences.HoteHttp.isEmpty())
        return false;
    AInfoProxy.GenreConfig = 3;
    const QString http = TexteProxyFirefox(APreferences.HoteHttp, APreferences.PortHttp);
    const QString https = TexteProxyFirefox(APreferences.HoteHttps, APreferences.PortHttps);
    if (http.compare(https, Qt::CaseInsensitive) == 0)
        AInfoProxy.ServeurProxy = http;
    else {
        AInfoProxy.ServeurProxy = Format(QStringLiteral("http=%s"), {http});
        if (!https.isEmpty())
            AInfoProxy.ServeurProxy = Format(QStringLiteral("%s;https=%s"), {AInfoProxy.ServeurProxy, https});
    }
    return true;
}

Integer VerifierDroitsCryptSvc()
{
    return 2;
}

void CorrigerDroitsCryptSvc() {}
