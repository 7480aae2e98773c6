#include "app/core/OptionsShell.h"

TypeDeclarationsOptions DeclarationsOptions(TypeOptionsLibrairies*)
{
    return {DeclNomOptions(QStringLiteral("Options Librairies")),
            {
                {QStringLiteral("debug"), DeclOption(QStringLiteral("active le mode de debug (accès aux menus + infos détaillées)"))},
                {QStringLiteral("trace.actif"), DeclOption(QStringLiteral("activation des traces"))},
                {QStringLiteral("xi.debugxi"), DeclOption(QStringLiteral("debug des xi"))},
                {QStringLiteral("xi.decalagenumeros"), DeclOption(QStringLiteral("décalage numéros articles des xi (désactivez pour cacher les bugs)"))},
                {QStringLiteral("xi.verifximodifie"), DeclOption(QStringLiteral("vérification de non validation"))},
                {QStringLiteral("xi.verifindexes"), DeclOption(QStringLiteral("vérification des indexes"))},
                {QStringLiteral("xi.IgnoreCheckCurrent"), DeclOption(QStringLiteral("ignore interdiction usage article \"courant\""))},
                {QStringLiteral("assertions.OptionAssertThreadPrincipal"), DeclOption(QStringLiteral("Point d'arrêt automatique sur assertion fausse (thread principal)"))},
                {QStringLiteral("assertions.OptionAssertAutreThread"), DeclOption(QStringLiteral("Point d'arrêt automatique sur assertion fausse (autre thread)"))},
                {QStringLiteral("netbase.affichageTrace"), DeclOption(QStringLiteral("Affichage du compte rendu de la lecture et écriture"))},
                {QStringLiteral("netbase.verificationpostlecture"), DeclOption(QStringLiteral("Déclenche une vérification postlecture"))},
                {QStringLiteral("netbase.boitechecktransactionclient"), DeclOption(QStringLiteral("Boite si création transaction pas en simulation côté client"))},
                {QStringLiteral("netbase.NouvelleBaseCommeExemple"), DeclOption(QStringLiteral("Nouvelle base considérée comme base exemple"))},
                {QStringLiteral("database.coutVerificateurs"), DeclOption(QStringLiteral("Trace dans le journal d'évènements de débogage la durée des vérificateurs les plus coûteux"))},
                {QStringLiteral("resultatbase.tracer"), DeclOption(QStringLiteral("Trace dans le journal d'évènements de débogage chaque TResultatBase levé"))},
                {QStringLiteral("resultatbase.tracerpileappel"), DeclOption(QStringLiteral("Trace dans le journal d'évènements de débogage la pile d'appels de chaque TResultatBase levé"))},
                {QStringLiteral("resultatbase.profondeurpileappels"), DeclOption(QStringLiteral("Profondeur pile d'appels (-1 pour tracer la pile complète)"))},
                {QStringLiteral("serveurhttp.ActiverKeepAlive"), DeclOption(QStringLiteral("Activer le keep-alive"))},
                {QStringLiteral("reseau.TaillePaquetsFlux"), DeclOption(QStringLiteral("Taille des \"paquets\" lors de l'envoi de flux (en Ko)"))},
                {QStringLiteral("reseau.TraceChargementBase"), DeclOption(QStringLiteral("Trace des temps de transfert de flux"))},
                {QStringLiteral("reseau.TraceFormatEchangeServeur"), DeclOption(QStringLiteral("Niveau de trace du format des échanges du composant TCvServeur"))},
                {QStringLiteral("reseau.TraceFormatEchangeClient"), DeclOption(QStringLiteral("Niveau de trace du format des échanges du composant TCvClient"))},
                {QStringLiteral("Interlocuteur.DelaiAttenteMax"), DeclOption(QStringLiteral("Attente maximale par un TTimeoutInterlocuteur (milli-secondes). 0 pour une attente infinie"))},
                {QStringLiteral("GestionTransfertFlux.CalculEmpreinteFluxComplet"), DeclOption(QStringLiteral("Calcule une empreinte du flux complet côté serveur"))},
                {QStringLiteral("GestionTransfertFlux.OptimisationCacheActivee"), DeclOption(QStringLiteral("Active l'optimisation du cache pour certaines tables"))},
                {QStringLiteral("GestionTransfertFlux.TraceCalculFluxMinimal"), DeclOption(QStringLiteral("Activation trace de la fabrication du flux minimum"))},
                {QStringLiteral("GuiCalvern.DelaiEditabiliteDoubleClicMultilignes"), DeclOption(QStringLiteral("Pour que l'édition de cellule fonctionne avec élément multilignes"))},
                {QStringLiteral("LancementADistance.PauseAvantLancementCopieLocale"), DeclOption(QStringLiteral("Debug du lancement à distance (pour afficher une pause avant le lancement de la copie locale)"))},
                {QStringLiteral("LancementADistance.Simuler"), DeclOption(QStringLiteral("Test du lancement à distance (pour simuler un lancement à distance)"))},
                {QStringLiteral("ModeCouleursContrastees"), DeclOption(QStringLiteral("Mode contrasté pour les listes"))},
                {QStringLiteral("ServiceWeb.ValiderRequetes"), DeclOption(QStringLiteral("Les requêtes du service web sont validées par rapport au schéma"))},
                {QStringLiteral("ServiceWeb.ValiderReponses"), DeclOption(QStringLiteral("Les réponses du service web sont validées par rapport au schéma"))},
                {QStringLiteral("TolererInenxistenceJetonLogin"), DeclOption(QStringLiteral("Tolérer l'inexistence du jeton login (pour tests unitaires C/S)"))},
                {QStringLiteral("TempsRalentissementArretServiceWindows"), DeclOption(QStringLiteral("Ralentir temps arrêt du service Windows"))},
            }};
}

TypeDeclarationsOptions DeclarationsOptions(TypeOptionsCommunProduits*)
{
    return {DeclNomOptions(QStringLiteral("Options CommunProduits")),
            {
                {QStringLiteral("debug"), DeclOption(QStringLiteral("active le mode de debug"))},
                {QStringLiteral("autoriserlancementserveursansservicent"), DeclOption(QStringLiteral("autoriser lancement serveur sans interface graphique hors service windows"))},
                {QStringLiteral("autoriser_mdpSPR_vide"), DeclOption(QStringLiteral("autorise un mot de passe vide pour SPR"))},
                {QStringLiteral("tracetacheauto.compactagebase"), DeclOption(QStringLiteral("active les traces de la tache de compactage"))},
                {QStringLiteral("tracetacheauto.niveauarchivagebase"), DeclOption(QStringLiteral("Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé"))},
                {QStringLiteral("tracetacheauto.niveausauvegardebase"), DeclOption(QStringLiteral("Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé"))},
                {QStringLiteral("autoriser_motdepasseadminvide"), DeclOption(QStringLiteral("supprime le contrôle sur la taille du mot de passe administrateur"))},
                {QStringLiteral("demandeexportsts.urltestactive"), DeclOption(QStringLiteral("activation url de test de demande d'export KRT vers STS"))},
                {QStringLiteral("demandeexportsts.urltest"), DeclOption(QStringLiteral("url de test de demande d'export KRT vers STS"))},
                {QStringLiteral("demandeexportent.urltestactive"), DeclOption(QStringLiteral("activation url de test de demande d'export KRT vers les ENT"))},
                {QStringLiteral("demandeexportent.urltest"), DeclOption(QStringLiteral("url de test de demande d'export KRT vers les ENT"))},
                {QStringLiteral("infosdynserviceweb.urltestactive"), DeclOption(QStringLiteral("activation url de test du service web des infos dynamiques"))},
                {QStringLiteral("infosdynserviceweb.urltest"), DeclOption(QStringLiteral("url de test du service web des infos dynamiques"))},
                {QStringLiteral("EspaceClientTest.urlactive"), DeclOption(QStringLiteral("activation url de test de l'espace client"))},
                {QStringLiteral("EspaceClientTest.url"), DeclOption(QStringLiteral("url de test de l'espace client"))},
                {QStringLiteral("DemandeRappelTelephoniqueTest.urlactive"), DeclOption(QStringLiteral("activation url de test de demande de rappel téléphonique"))},
                {QStringLiteral("DemandeRappelTelephoniqueTest.url"), DeclOption(QStringLiteral("url de test de demande de rappel téléphonique"))},
                {QStringLiteral("RapportErreurTest.urlactive"), DeclOption(QStringLiteral("activation url de test du rapport d'erreur"))},
                {QStringLiteral("RapportErreurTest.url"), DeclOption(QStringLiteral("url de test du rapport d'erreur"))},
                {QStringLiteral("SMS.Envoyer"), DeclOption(QStringLiteral("Désactiver cette option pour tests"))},
                {QStringLiteral("SMS.TracerEnvoi"), DeclOption(QStringLiteral("Tracer la requête émise"))},
                {QStringLiteral("SMS.TracerReponse"), DeclOption(QStringLiteral("Tracer la réponse"))},
                {QStringLiteral("SMS.ModeTest"), DeclOption(QStringLiteral("Utiliser le serveur sms de test"))},
                {QStringLiteral("SMS.NomServeurTest"), DeclOption(QStringLiteral("Nom du Serveur SMS de test"))},
                {QStringLiteral("SMS.PortServeurTest"), DeclOption(QStringLiteral("Port du Serveur SMS de test"))},
                {QStringLiteral("SMS.RacineServeurTest"), DeclOption(QStringLiteral("Racine des URL du Serveur SMS de test"))},
                {QStringLiteral("SMS.NbSMSEnvoyesParPaquet"), DeclOption(QStringLiteral("Taille des paquets (en nombre de SMS) pour l'envoi des SMS"))},
                {QStringLiteral("SMS.NbSMSIDEnvoyesParPaquet"), DeclOption(QStringLiteral("Taille des paquets (en nombre de SMSID) pour la mise à jour des SMS"))},
                {QStringLiteral("VerifRegistreMenuCalvern"), DeclOption(QStringLiteral("Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu Calvern"))},
                {QStringLiteral("NotifiantReseau.Seuil"), DeclOption(QStringLiteral("Seuil de déclenchement d'envoi des notifications"))},
                {QStringLiteral("NotifiantReseau.NbNotifications"), DeclOption(QStringLiteral("Nombre de notifications simultanné"))},
                {QStringLiteral("serveurhttp.TracesThreadEcoute"), DeclOption(QStringLiteral(""))},
                {QStringLiteral("serveurhttp.SddlListeReservationsUrl"), DeclOption(QStringLiteral("Affiche le contenu SDDL dans la liste des réservations d'URL"))},
                {QStringLiteral("sauvegardeserveur.changementinterdit"), DeclOption(QStringLiteral("Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus"))},
                {QStringLiteral("sauvegardeserveur.enminutes"), DeclOption(QStringLiteral("fréquence sauvegarde en minutes"))},
                {QStringLiteral("UrlExportAutoHebergement"), DeclOption(QStringLiteral("Url de test d'export automatique vers NOTAVIA hébergé (vide pour utiliser celle de prod)"))},
                {QStringLiteral("BackupAutoActif"), DeclOption(QStringLiteral("Permet de désactiver le backup auto (celui qui va à côté de la base)"))},
                {QStringLiteral("MontrerErreurCalculMoyenne"), DeclOption(QStringLiteral("Dans l'écran \"Méthode de calcul de la moyenne\" met en évidence un écart entre le résultat attendu et le résultat calculé"))},
                {QStringLiteral("TestsCharge.SeuilValidationME"), DeclOption(QStringLiteral("% de sorties de mode exclusif en validant (0 toujours FALSE, 100 toujours TRUE)"))},
                {QStringLiteral("WebServiceMaileva.urltestactive"), DeclOption(QStringLiteral("activation des url de test "))},
                {QStringLiteral("WebServiceMaileva.urltest"), DeclOption(QStringLiteral("url de test service web maileva"))},
                {QStringLiteral("WebServiceMaileva.urltestsuivi"), DeclOption(QStringLiteral("url de test service web de suivi maileva"))},
                {QStringLiteral("WebServiceMaileva.urltesttransmision"), DeclOption(QStringLiteral("url de test pour la transmission des infos Maileva"))},
                {QStringLiteral("WebServiceMaileva.urltestcontrat"), DeclOption(QStringLiteral("url de test pour la souscription du contrat Maileva"))},
                {QStringLiteral("WebServiceMaileva.Archivage"), DeclOption(QStringLiteral("Archivage des courriers"))},
                {QStringLiteral("Impression.TraceCadre"), DeclOption(QStringLiteral("Trace les cadres dans les impressions"))},
                {QStringLiteral("Impression.ExportMdPDebug"), DeclOption(QStringLiteral("Exporter les Mots de passe en clair (étudiant et enseignants)"))},
                {QStringLiteral("CreationDesCourriersEnvoyesEnTableau"), DeclOption(QStringLiteral("Test pour raccourci le temps d'envoi du nouveau publipostage"))},
                {QStringLiteral("GestionThemesVCL.themeactif"), DeclOption(QStringLiteral("activer le thème"))},
                {QStringLiteral("GestionThemesVCL.chargementdepuisfichier"), DeclOption(QStringLiteral("charger depuis un fichier"))},
                {QStringLiteral("GestionThemesVCL.fichier"), DeclOption(QStringLiteral("fichier theme à charger"))},
                {QStringLiteral("SiteWebStatistiquesHeberges.url"), DeclOption(QStringLiteral("url site statistiques"))},
                {QStringLiteral("SiteWebStatistiquesHeberges.urlServiceClientCAS"), DeclOption(QStringLiteral("url service client CAS"))},
                {QStringLiteral("ModeDemoServeurHTTP"), DeclOption(QStringLiteral("Mode démo ServeurHTTP (saisie interdite)"))},
                {QStringLiteral("KiosquesRessourcesNumeriques.RepertoirePersistanceXMLCatalogueClient"), DeclOption(QStringLiteral("Répertoire Persistance debug xml catalogues client"))},
                {QStringLiteral("CreerUneCopieDesParamsUsrAuFormatXML"), DeclOption(QStringLiteral("Créer une copie au format XML du fichier des paramètres utilisateur"))},
                {QStringLiteral("CourrierAssistance.urltestactive"), DeclOption(QStringLiteral("activation de l'url de test "))},
                {QStringLiteral("CourrierAssistance.urltest"), DeclOption(QStringLiteral("url de test"))},
                {QStringLiteral("DemandeAccesETS.actif"), DeclOption(QStringLiteral("Rend accessible l'acces à l'espace de téléchargement sécurisé"))},
                {QStringLiteral("DemandeAccesETS.urlactive"), DeclOption(QStringLiteral("activation url de test d'acces à l'espace de téléchargement sécurisé"))},
                {QStringLiteral("DemandeAccesETS.url"), DeclOption(QStringLiteral("url de test d'acces à l'espacee de téléchargement sécurisé"))},
                {QStringLiteral("DemandeAccesForum.actif"), DeclOption(QStringLiteral("Rend accessible l'acces au forum de discussions"))},
                {QStringLiteral("DemandeAccesForum.urlactive"), DeclOption(QStringLiteral("activation url de test d'acces au forum de discussions"))},
                {QStringLiteral("DemandeAccesForum.url"), DeclOption(QStringLiteral("url de test d'acces au forum de discussions"))},
                {QStringLiteral("GestionAppelAideEnLigne.actif"), DeclOption(QStringLiteral("Rend accessible l'aide en ligne"))},
                {QStringLiteral("GestionAppelAideEnLigne.urldevactive"), DeclOption(QStringLiteral("Url de dev active"))},
                {QStringLiteral("GestionAppelAideEnLigne.urldev"), DeclOption(QStringLiteral("Url de dev"))},
            }};
}

TypeDeclarationsOptions DeclarationsOptions(TypeOptionsCommunProduitsFichiersInternet*)
{
    return {DeclNomOptions(QStringLiteral("Options CommunProduits Fichiers Internet")),
            {
                {QStringLiteral("ActiverRegroupementJS"), DeclOption(QStringLiteral("Activer le regroupement des fichiers internet"))},
                {QStringLiteral("ActiverRegroupementCss"), DeclOption(QStringLiteral("Activer le regroupement des fichiers css"))},
                {QStringLiteral("ActiverLectureRessource"), DeclOption(QStringLiteral("Activer la lecture des fichiers internet dans un fichier ressource"))},
                {QStringLiteral("InclureFichiersDebug"), DeclOption(QStringLiteral("Inclure les fichiers de debug"))},
                {QStringLiteral("ActiverStrictMode"), DeclOption(QStringLiteral("Activer Strict mode (js)"))},
                {QStringLiteral("ActualisationProjetSurRechargement"), DeclOption(QStringLiteral("Actualisation du projet sur chaque rechargement (hors lecture ressource)"))},
                {QStringLiteral("GenererCodeProtege"), DeclOption(QStringLiteral("Génération de code javascript protégé sur le démarrage de l'application"))},
                {QStringLiteral("Offuscateur.ActiverOffuscateurJs"), DeclOption(QStringLiteral("Activer offuscateur Javascript"))},
                {QStringLiteral("Offuscateur.ActiverOffuscateurCss"), DeclOption(QStringLiteral("Activer offuscateur Css"))},
                {QStringLiteral("Offuscateur.ActiverTrace"), DeclOption(QStringLiteral("Activer trace offuscateur"))},
                {QStringLiteral("Offuscateur.SupprimerCommentaires"), DeclOption(QStringLiteral("Supprimer les commentaires"))},
                {QStringLiteral("Offuscateur.SupprimerCaracteresInutile"), DeclOption(QStringLiteral("Supprimer les caracteres inutiles (fichiers Js)"))},
                {QStringLiteral("Offuscateur.SupprimerAssert"), DeclOption(QStringLiteral("Supprimer les assert (fichiers Js)"))},
                {QStringLiteral("Offuscateur.SupprimerZonesDebug"), DeclOption(QStringLiteral("Supprimer les zones DEBUG \"/*[IFDEBUG]*/\""))},
                {QStringLiteral("Offuscateur.CommenterZonesDebug"), DeclOption(QStringLiteral("Commenter les zones DEBUG \"/*[IFDEBUG]*/"))},
                {QStringLiteral("Offuscateur.MaxCaracteresLigne"), DeclOption(QStringLiteral("Nombre Max de caracteres par ligne (0 : pas de contrôle)"))},
            }};
}

TypeOptionsCommunProduits& OptionsCommunProduits()
{
    static TypeOptionsCommunProduits options;
    return options;
}

TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet()
{
    static TypeOptionsCommunProduitsFichiersInternet options;
    return options;
}

bool& ReinitialisationParametresImpression()
{
    static bool valeur = false;
    return valeur;
}

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() : TOptionsWrapperRTTI(&OptionsLibrairies(), TypeOptionsLibrairies()) {}

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TOptionsWrapperRTTI(&OptionsCommunProduits(), TypeOptionsCommunProduits())
{
}

TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet()
    : TOptionsWrapperRTTI(&OptionsCommunProduitsFichiersInternet(), TypeOptionsCommunProduitsFichiersInternet())
{
}

TOptionsWrapperImpressionOB::TOptionsWrapperImpressionOB()
{
    FNomOptions = QStringLiteral("Options OB Impression");
}

void TOptionsWrapperImpressionOB::BindOptions(TypeModeLiaison AMode)
{
    Bind(QStringLiteral("ReinitialisationParametres"), ReinitialisationParametresImpression(), false,
         QStringLiteral("Réinitialise parametres à chaque ouverture de fiche d'impression"), AMode);
}

void ChargerOptionsShell()
{
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduitsFichiersInternet>();
    ReinitialisationParametresImpression() = false;
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperImpressionOB>();
}

bool AutoriserMotDePasseSPRVide(bool AConstructionDebug)
{
    return AConstructionDebug && OptionsCommunProduits().autoriser_mdpSPR_vide;
}

bool AutoriserMotDePasseAdminVide(bool AConstructionDebug)
{
    return AConstructionDebug && OptionsCommunProduits().autoriser_motdepasseadminvide;
}

bool ExporterMotsDePasseEnClair(bool AConstructionDebug)
{
    return AConstructionDebug && OptionsCommunProduits().Impression.ExportMdPDebug;
}
