#pragma once
// Whether the station reaches the internet, and through which proxy
// configuration: real HTTP and HTTPS requests to the maker's site and, when
// needed, to public test sites, first with the process's configuration,
// then with one candidate after another (system settings, no proxy,
// Firefox's settings, automatic discovery). Every step goes to a tracer and
// to a progress display.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include "platform/SessionWinHttp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TCustomTraceur;

namespace RS_TestAccesInternet {
CV_RESOURCESTRING(TestAccesInternet, SConnexionEtablie, "La connexion a pu être établie à partir de ce poste.")
CV_RESOURCESTRING(TestAccesInternet, SCodeHttp, "Code http %s (%s)")
CV_RESOURCESTRING(TestAccesInternet, SConnexionEchouee, "La connexion a échoué à partir de ce poste.")
CV_RESOURCESTRING(TestAccesInternet, STentativeDns, "Tentative résolution DNS de %s")
CV_RESOURCESTRING(TestAccesInternet, SEchecDns, "Échec de la résolution DNS de %0:s (0x%1:.8x) : %2:s")
CV_RESOURCESTRING(TestAccesInternet, SFinTentativeDns, "Fin tentative résolution DNS de %s")
CV_RESOURCESTRING(TestAccesInternet, STestHttp, "Test http sur http://")
CV_RESOURCESTRING(TestAccesInternet, STestHttps, "Test https sur https://")
CV_RESOURCESTRING(TestAccesInternet, STentativeSiteEditeur, "Tentative d'accès au site d'Calvern-Systems")
CV_RESOURCESTRING(TestAccesInternet, STentativeSiteTest, "Tentative d'accès au site de test n°%d")
CV_RESOURCESTRING(TestAccesInternet, STestSessionCourante, "Test sur session WinHttp courante")
CV_RESOURCESTRING(TestAccesInternet, SUtilisateurWindows, "Utilisateur windows : %0:s\\%1:s")
CV_RESOURCESTRING(TestAccesInternet, STestSansProxy, "Test sans proxy")
CV_RESOURCESTRING(TestAccesInternet, STestAvecProxy, "Test avec proxy : %s")
CV_RESOURCESTRING(TestAccesInternet, STitreSysteme, "Tests avec les paramètres du système")
CV_RESOURCESTRING(TestAccesInternet, STitreSansProxy, "Tests sans proxy http")
CV_RESOURCESTRING(TestAccesInternet, STitreInternetExplorer, "Tests avec les paramètres d'Internet Explorer")
CV_RESOURCESTRING(TestAccesInternet, STitreFirefox, "Tests avec les paramètres de Firefox")
CV_RESOURCESTRING(TestAccesInternet, STitreDecouverte, "Tests de découverte automatique des proxies http")
CV_RESOURCESTRING(TestAccesInternet, SEtapeSansObjet, "Étape sans objet sur ce système : %s")
CV_RESOURCESTRING(TestAccesInternet, SProtocoleOk, "Test protocole %s : Ok")
CV_RESOURCESTRING(TestAccesInternet, SProtocoleErreur, "Test protocole %s : Erreur = %s")
CV_RESOURCESTRING(TestAccesInternet, SProtocoleCode, "Test protocole %s : Code retour = %s (%s)")
}

struct TypeResultatRequete
{
    QString TexteException;
    QString StatutReponse;
    QString StrStatutReponse;
};

class TResultatAccesReelSite
{
public:
    const TypeResultatRequete& ResultatRequeteHttp() const { return FResultatRequeteHttp; }
    const TypeResultatRequete& ResultatRequeteHttps() const { return FResultatRequeteHttps; }
    // Both answered 200 without an exception.
    bool SiteAccessible() const;
    // One line for http, then one for https.
    QString GetDetails() const;

    TypeResultatRequete FResultatRequeteHttp;
    TypeResultatRequete FResultatRequeteHttps;
};

CV_ENUM(TypeResultatTestInternet, RTI_DnsOK, RTI_DnsOKEditeur, RTI_HttpOK, RTI_HttpOKEditeur, RTI_HttpsOK,
        RTI_HttpsOKEditeur, RTI_SiteOK, RTI_SiteOKEditeur)
using TypeResultatsTestInternet = TEnsemble<TypeResultatTestInternet>;

// A site tried: its host, and its ports when they are not the schemes' own.
struct TypeSiteTest
{
    QString Hote;
    Word PortHttp = 0;
    Word PortHttps = 0;
};

// The sites the test tries (settings of the program).
struct TParametresTestAccesInternet
{
    TypeSiteTest SiteEditeur{QStringLiteral("www.calvern-systems.com")};
    QString PageEditeur = QStringLiteral("trs.html");
    QList<TypeSiteTest> SitesTest{{QStringLiteral("www.wikipedia.org")}, {QStringLiteral("www.debian.org")}};

    static TParametresTestAccesInternet& Courants();
};

// The progress display: its main text and its information text.
struct TProgressionTestInternet
{
    std::function<void(const QString&)> TextePrincipal;
    std::function<void(const QString&)> Information;
};

// ASession: the proxy configuration of the exchange, nullptr for the
// process's. AAttenteApplication: wait through the application's wait
// service (windows stay alive) rather than blocking. Never raises: a
// failure is in AResultat.
bool TesterRequeteSite(const TypeInfoProxyHttp* ASession, bool AAttenteApplication, const QString& AServeur,
                       const QString& AParamUrl, bool AHttps, TypeResultatRequete& AResultat, TCustomTraceur* ATraceur,
                       Word APortTcp = 0);
TypeResultatsTestInternet TesterSite(const TypeInfoProxyHttp* ASession, bool AAttenteApplication,
                                     const TypeSiteTest& AHote, const QString& AParamUrl, TCustomTraceur* ATraceur,
                                     TResultatAccesReelSite* AResultatSite);
TypeResultatsTestInternet TesterAccesInternet(const TypeInfoProxyHttp* ASession, bool AAttenteApplication,
                                              TCustomTraceur* ATraceur, const TProgressionTestInternet* AProgression,
                                              TResultatAccesReelSite* AResultatSite, bool ATesterAutresSites);
TypeResultatsTestInternet TesterSessionCourante(bool AAttenteApplication, TCustomTraceur* ATraceur,
                                                const TProgressionTestInternet* AProgression);
TypeResultatsTestInternet TesterConfigurationProxy(const TypeInfoProxyHttp& AInfoProxy, const QString& ATitre,
                                                   bool AAttenteApplication, TCustomTraceur* ATraceur,
                                                   const TProgressionTestInternet* AProgression,
                                                   TResultatAccesReelSite* AResultatSite, bool ATesterAutresSites);
// The proxy the system's automatic configuration gives for the maker's
// site: access type 3 with it, or 1 when the access is direct. A PAC file
// named here cannot be run on this system (no script engine): false.
bool TrouverProxyPourUrl(const TypeOptionsAutoConfigProxyHttp& AOptionsAutoConfig, TypeInfoProxyHttp& AInfoProxy);
// The first configuration that reaches a site in both schemes.
bool TrouverConfigurationProxy(TypeInfoProxyHttp& AInfoProxy, bool AAttenteApplication, bool AAutoriserDecouverte,
                               TCustomTraceur* ATraceur, const TProgressionTestInternet* AProgression);

// The proxy values of a Firefox preferences file (prefs.js).
struct TypePreferencesProxyFirefox
{
    QString HoteHttp;
    QString PortHttp;
    QString HoteHttps;
    QString PortHttps;
    QString PasDeProxyPour;
    QString UrlAutoConfig;
};
TypePreferencesProxyFirefox LirePreferencesProxyFirefox(const QStringList& ALignes);
// Access type 3 with "host:port" (or "http=...;https=..." when the two
// differ) when there is an HTTP host; false otherwise.
bool InfoProxyDepuisFirefox(const TypePreferencesProxyFirefox& APreferences, TypeInfoProxyHttp& AInfoProxy);

// The certificate service's rights have no meaning on this system: always
// as they should be (2), and nothing to repair.
Integer VerifierDroitsCryptSvc();
void CorrigerDroitsCryptSvc();
