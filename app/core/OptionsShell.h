#pragma once
// The option sets of the shell: developers' and support switches, each set
// a record bound to its options file through the record-driven wrapper.
// Options that would weaken a check on passwords or write passwords in
// clear are honoured only by debugging builds.

#include "core/serialization/Options.h"
#include "core/trace/GestionnaireAssertions.h"

#include <QString>

struct TypeOptionsCPTracetacheauto
{
    bool compactagebase = false;
    Integer niveauarchivagebase = 1;
    Integer niveausauvegardebase = 1;
};
CV_ENREGISTREMENT(TypeOptionsCPTracetacheauto, compactagebase, niveauarchivagebase, niveausauvegardebase)

// Several groups share one shape: a test address that replaces the real one
// while its switch is on, or a feature switch with such an address.
struct TypeOptionsCPUrlTestActive
{
    bool urltestactive = false;
    QString urltest;
};
CV_ENREGISTREMENT(TypeOptionsCPUrlTestActive, urltestactive, urltest)

struct TypeOptionsCPUrlActive
{
    bool urlactive = false;
    QString url;
};
CV_ENREGISTREMENT(TypeOptionsCPUrlActive, urlactive, url)

struct TypeOptionsCPAccesActif
{
    bool actif = true;
    bool urlactive = false;
    QString url;
};
CV_ENREGISTREMENT(TypeOptionsCPAccesActif, actif, urlactive, url)

using TypeOptionsCPDemandeexportsts = TypeOptionsCPUrlTestActive;
using TypeOptionsCPDemandeexportent = TypeOptionsCPUrlTestActive;
using TypeOptionsCPInfosdynserviceweb = TypeOptionsCPUrlTestActive;
using TypeOptionsCPCourrierAssistance = TypeOptionsCPUrlTestActive;
using TypeOptionsCPEspaceClientTest = TypeOptionsCPUrlActive;
using TypeOptionsCPDemandeRappelTelephoniqueTest = TypeOptionsCPUrlActive;
using TypeOptionsCPRapportErreurTest = TypeOptionsCPUrlActive;
using TypeOptionsCPDemandeAccesETS = TypeOptionsCPAccesActif;
using TypeOptionsCPDemandeAccesForum = TypeOptionsCPAccesActif;

struct TypeOptionsCPSMS
{
    bool Envoyer = true;
    bool TracerEnvoi = false;
    bool TracerReponse = false;
    bool ModeTest = false;
    QString NomServeurTest;
    Integer PortServeurTest = 80;
    QString RacineServeurTest;
    Integer NbSMSEnvoyesParPaquet = 100;
    Integer NbSMSIDEnvoyesParPaquet = 50;
};
CV_ENREGISTREMENT(TypeOptionsCPSMS, Envoyer, TracerEnvoi, TracerReponse, ModeTest, NomServeurTest, PortServeurTest, RacineServeurTest, NbSMSEnvoyesParPaquet, NbSMSIDEnvoyesParPaquet)

struct TypeOptionsCPNotifiantReseau
{
    Integer Seuil = 20;
    Integer NbNotifications = 10;
};
CV_ENREGISTREMENT(TypeOptionsCPNotifiantReseau, Seuil, NbNotifications)

struct TypeOptionsCPServeurhttp
{
    bool TracesThreadEcoute = false;
    bool SddlListeReservationsUrl = false;
};
CV_ENREGISTREMENT(TypeOptionsCPServeurhttp, TracesThreadEcoute, SddlListeReservationsUrl)

struct TypeOptionsCPSauvegardeserveur
{
    bool changementinterdit = false;
    bool enminutes = false;
};
CV_ENREGISTREMENT(TypeOptionsCPSauvegardeserveur, changementinterdit, enminutes)

struct TypeOptionsCPTestsCharge
{
    Integer SeuilValidationME = 0;
};
CV_ENREGISTREMENT(TypeOptionsCPTestsCharge, SeuilValidationME)

struct TypeOptionsCPWebServiceMaileva
{
    bool urltestactive = false;
    QString urltest;
    QString urltestsuivi;
    QString urltesttransmision;
    QString urltestcontrat;
    bool Archivage = false;
};
CV_ENREGISTREMENT(TypeOptionsCPWebServiceMaileva, urltestactive, urltest, urltestsuivi, urltesttransmision, urltestcontrat, Archivage)

struct TypeOptionsCPImpression
{
    bool TraceCadre = false;
    bool ExportMdPDebug = false;
};
CV_ENREGISTREMENT(TypeOptionsCPImpression, TraceCadre, ExportMdPDebug)

struct TypeOptionsCPGestionThemesVCL
{
    bool themeactif = true;
    bool chargementdepuisfichier = false;
    QString fichier;
};
CV_ENREGISTREMENT(TypeOptionsCPGestionThemesVCL, themeactif, chargementdepuisfichier, fichier)

struct TypeOptionsCPSiteWebStatistiquesHeberges
{
    QString url;
    QString urlServiceClientCAS;
};
CV_ENREGISTREMENT(TypeOptionsCPSiteWebStatistiquesHeberges, url, urlServiceClientCAS)

struct TypeOptionsCPKiosquesRessourcesNumeriques
{
    QString RepertoirePersistanceXMLCatalogueClient;
};
CV_ENREGISTREMENT(TypeOptionsCPKiosquesRessourcesNumeriques, RepertoirePersistanceXMLCatalogueClient)

struct TypeOptionsCPGestionAppelAideEnLigne
{
    bool actif = true;
    bool urldevactive = false;
    QString urldev;
};
CV_ENREGISTREMENT(TypeOptionsCPGestionAppelAideEnLigne, actif, urldevactive, urldev)

struct TypeOptionsCommunProduits
{
    bool debug = false;
    bool autoriserlancementserveursansservicent = false;
    bool autoriser_mdpSPR_vide = false;
    TypeOptionsCPTracetacheauto tracetacheauto;
    bool autoriser_motdepasseadminvide = false;
    TypeOptionsCPDemandeexportsts demandeexportsts;
    TypeOptionsCPDemandeexportent demandeexportent;
    TypeOptionsCPInfosdynserviceweb infosdynserviceweb;
    TypeOptionsCPEspaceClientTest EspaceClientTest;
    TypeOptionsCPDemandeRappelTelephoniqueTest DemandeRappelTelephoniqueTest;
    TypeOptionsCPRapportErreurTest RapportErreurTest;
    TypeOptionsCPSMS SMS;
    bool VerifRegistreMenuCalvern = true;
    TypeOptionsCPNotifiantReseau NotifiantReseau;
    TypeOptionsCPServeurhttp serveurhttp;
    TypeOptionsCPSauvegardeserveur sauvegardeserveur;
    QString UrlExportAutoHebergement;
    bool BackupAutoActif = true;
    bool MontrerErreurCalculMoyenne = false;
    TypeOptionsCPTestsCharge TestsCharge;
    TypeOptionsCPWebServiceMaileva WebServiceMaileva;
    TypeOptionsCPImpression Impression;
    bool CreationDesCourriersEnvoyesEnTableau = true;
    TypeOptionsCPGestionThemesVCL GestionThemesVCL;
    TypeOptionsCPSiteWebStatistiquesHeberges SiteWebStatistiquesHeberges;
    bool ModeDemoServeurHTTP = false;
    TypeOptionsCPKiosquesRessourcesNumeriques KiosquesRessourcesNumeriques;
    bool CreerUneCopieDesParamsUsrAuFormatXML = false;
    TypeOptionsCPCourrierAssistance CourrierAssistance;
    TypeOptionsCPDemandeAccesETS DemandeAccesETS;
    TypeOptionsCPDemandeAccesForum DemandeAccesForum;
    TypeOptionsCPGestionAppelAideEnLigne GestionAppelAideEnLigne;
};
CV_ENREGISTREMENT(TypeOptionsCommunProduits, debug, autoriserlancementserveursansservicent, autoriser_mdpSPR_vide, tracetacheauto, autoriser_motdepasseadminvide, demandeexportsts, demandeexportent, infosdynserviceweb, EspaceClientTest, DemandeRappelTelephoniqueTest, RapportErreurTest, SMS, VerifRegistreMenuCalvern, NotifiantReseau, serveurhttp, sauvegardeserveur, UrlExportAutoHebergement, BackupAutoActif, MontrerErreurCalculMoyenne, TestsCharge, WebServiceMaileva, Impression, CreationDesCourriersEnvoyesEnTableau, GestionThemesVCL, SiteWebStatistiquesHeberges, ModeDemoServeurHTTP, KiosquesRessourcesNumeriques, CreerUneCopieDesParamsUsrAuFormatXML, CourrierAssistance, DemandeAccesETS, DemandeAccesForum, GestionAppelAideEnLigne)

struct TypeOptionsFIOffuscateur
{
    bool ActiverOffuscateurJs = false;
    bool ActiverOffuscateurCss = false;
    bool ActiverTrace = false;
    bool SupprimerCommentaires = false;
    bool SupprimerCaracteresInutile = false;
    bool SupprimerAssert = false;
    bool SupprimerZonesDebug = false;
    bool CommenterZonesDebug = false;
    Integer MaxCaracteresLigne = 0;
};
CV_ENREGISTREMENT(TypeOptionsFIOffuscateur, ActiverOffuscateurJs, ActiverOffuscateurCss, ActiverTrace, SupprimerCommentaires, SupprimerCaracteresInutile, SupprimerAssert, SupprimerZonesDebug, CommenterZonesDebug, MaxCaracteresLigne)

struct TypeOptionsCommunProduitsFichiersInternet
{
    bool ActiverRegroupementJS = true;
    bool ActiverRegroupementCss = true;
    bool ActiverLectureRessource = true;
    bool InclureFichiersDebug = false;
    bool ActiverStrictMode = false;
    bool ActualisationProjetSurRechargement = false;
    bool GenererCodeProtege = false;
    TypeOptionsFIOffuscateur Offuscateur;
};
CV_ENREGISTREMENT(TypeOptionsCommunProduitsFichiersInternet, ActiverRegroupementJS, ActiverRegroupementCss, ActiverLectureRessource, InclureFichiersDebug, ActiverStrictMode, ActualisationProjetSurRechargement, GenererCodeProtege, Offuscateur)

TypeDeclarationsOptions DeclarationsOptions(TypeOptionsLibrairies*);
TypeDeclarationsOptions DeclarationsOptions(TypeOptionsCommunProduits*);
TypeDeclarationsOptions DeclarationsOptions(TypeOptionsCommunProduitsFichiersInternet*);

TypeOptionsCommunProduits& OptionsCommunProduits();
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();
// The print dialogs reset their parameters each time one opens.
bool& ReinitialisationParametresImpression();

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies>
{
    CV_CLASSE(TOptionsWrapperLibrairies, TOptionsWrapperRTTI<TypeOptionsLibrairies>)
    TOptionsWrapperLibrairies();
};

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits>
{
    CV_CLASSE(TOptionsWrapperCommunProduits, TOptionsWrapperRTTI<TypeOptionsCommunProduits>)
    TOptionsWrapperCommunProduits();
};

class TOptionsWrapperCommunProduitsFichiersInternet : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>
{
    CV_CLASSE(TOptionsWrapperCommunProduitsFichiersInternet, TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>)
    TOptionsWrapperCommunProduitsFichiersInternet();
};

class TOptionsWrapperImpressionOB : public TOptionsWrapper
{
    CV_CLASSE(TOptionsWrapperImpressionOB, TOptionsWrapper)
    TOptionsWrapperImpressionOB();
    void BindOptions(TypeModeLiaison AMode) override;
};

// Loads the four sets from their files, the print set from its default
// first; a missing file leaves the defaults.
void ChargerOptionsShell();

// Whether this build is a debugging build.
#ifdef NDEBUG
inline constexpr bool cConstructionDebug = false;
#else
inline constexpr bool cConstructionDebug = true;
#endif

// An empty SPR password, a short administrator password, passwords
// exported in clear: allowed only when the option is set in a debugging
// build.
bool AutoriserMotDePasseSPRVide(bool AConstructionDebug = cConstructionDebug);
bool AutoriserMotDePasseAdminVide(bool AConstructionDebug = cConstructionDebug);
bool ExporterMotsDePasseEnClair(bool AConstructionDebug = cConstructionDebug);
