#pragma once
// What every HTTP exchange of the process shares: the proxy records and
// the exception that reports a failed exchange.

#include "core/object/Interfaces.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_SessionWinHttp {
CV_RESOURCESTRING(SessionWinHttp, SEchecRequeteHttp, "Échec de la requête http")
CV_RESOURCESTRING(SessionWinHttp, SEchecRequeteHttpInfo, "Échec de la requête http (%0:s - 0x%1:.8x) : %2:s")
CV_RESOURCESTRING(SessionWinHttp, SEchecRequeteHttpCode, "Échec de la requête http (0x%0:.8x) : %1:s")
CV_RESOURCESTRING(SessionWinHttp, SEnteteInvalide, "Entête HTTP invalide.")
CV_RESOURCESTRING(SessionWinHttp, SAucunProxy, "Auncun proxy n'a pu être localisé pour l'URL spécifiée.")
CV_RESOURCESTRING(SessionWinHttp, SCertificatSansCle,
                  "Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.")
CV_RESOURCESTRING(SessionWinHttp, SCleSansPrivilege,
                  "L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.")
CV_RESOURCESTRING(SessionWinHttp, SErreurNonPrecisee, "Erreur non précisée.")
}

// Codes that keep their fixed texts.
inline constexpr Cardinal ERREUR_HTTP_ENTETE_INVALIDE = 12153;
inline constexpr Cardinal ERREUR_HTTP_AUCUN_PROXY = 12178;
inline constexpr Cardinal ERREUR_HTTP_CERTIFICAT_SANS_CLE = 12185;
inline constexpr Cardinal ERREUR_HTTP_CLE_SANS_PRIVILEGE = 12186;

struct TypeInfoProxyHttp
{
    Cardinal GenreConfig = 0; // 0 the system's settings, 1 no proxy, 3 named proxy
    QString ServeurProxy;
    QString PasDeProxyPour;
};

struct TypeOptionsAutoConfigProxyHttp
{
    Cardinal Options = 0;     // 1 detect (WPAD), 2 the PAC file of UrlFichierPac
    Cardinal OptionsWpad = 0; // 1 DHCP, 2 DNS
    QString UrlFichierPac;
    bool AuthNtlmAutorisee = false;
};

class EExceptionWinhttp : public Exception
{
    CV_EXCEPTION(EExceptionWinhttp, Exception)

    // The code (a transfer-library or system error number; 0 for none) with
    // its text: ATexte when the caller has one, else the fixed texts.
    EExceptionWinhttp(Cardinal ACode, const QString& AComplInfo, const QString& ATexte = QString());

    Cardinal Code() const { return FCode; }

private:
    Cardinal FCode = 0;
};

// Told after the proxy configuration of the process has changed.
struct IAbonneReinitWinhttp : virtual IInterface
{
    CV_INTERFACE(IAbonneReinitWinhttp, IInterface, "{C740EB52-E3F2-4582-A9ED-19E341617AA7}")
    virtual void SurReinitParamWinhttp() = 0;
};

// The HTTP configuration of the process: the user agent and the proxy
// configuration every request takes. Changed and subscribed to on the
// main thread; read from any thread.
class TSingletonSessionWinHttp
{
public:
    TSingletonSessionWinHttp() = delete;

    // "<program> <version>-64bit (<system>)": the program file's name
    // without extension, the application's version, the system's description.
    static QString UserAgent();
    static TypeInfoProxyHttp InfoProxy();
    // Stores the configuration, then tells the subscribers (what they
    // raise is swallowed).
    static void Reinitialiser(const TypeInfoProxyHttp& AInfoProxy);
    static void AbonnerPourReinit(const Ref<IAbonneReinitWinhttp>& AAbonne);
    static void DesabonnerPourReinit(const Ref<IAbonneReinitWinhttp>& AAbonne);
    static int NombreAbonnes();
};
