#include "transport/connection/ParametresReseau.h"

#include "transport/connection/ActionsConnexion.h"

#include "transport/client/ClientServeur.h"

#include "app/core/LigneDeCommande.h"

#include "compat/win/Temps.h"
#include "compat/win/VCLRegis.h"

#include <netdb.h>

namespace {

const QString cSection = QStringLiteral("PARAMETRESCONNEXION");
const QString cLocalhost = QStringLiteral("localhost");

// Registry value names.
const QString cDerniereSauvegarde = QStringLiteral("Derniere Sauvegarde");
const QString cAdresseServeur = QStringLiteral("Adresse IP du Serveur");
const QString cPortServeur = QStringLiteral("Port TCP du Serveur");
const QString cPortUdpControleur = QStringLiteral("Port UDP du Controleur");
const QString cPortTcpControleur = QStringLiteral("Port TCP du Controleur");
const QString cAdresseControleur = QStringLiteral("Adresse IP du Controleur");
const QString cModeConnexion = QStringLiteral("Mode Connexion Serveur");
const QString cRechercheUdp = QStringLiteral("Activer Recherche UDP");
const QString cVerrouillage = QStringLiteral("Verrouillage automatique actif");

TNoeudXml Enfant(const TNoeudXml& ASection, const QString& ANom)
{
    return ASection.SelectSingleNode(ANom);
}

} // namespace

bool PortValide(const QString& APort, bool AUdp)
{
    const QString port = APort.trimmed();
    if (port.isEmpty())
        return false;
    bool nombre = false;
    const qlonglong valeur = port.toLongLong(&nombre);
    if (nombre)
        return valeur >= 1 && valeur <= 65535;
    if (port.front().isDigit() || port.front() == u'-' || port.front() == u'+')
        return false;
    const QByteArray nom = port.toLatin1();
    return getservbyname(nom.constData(), AUdp ? "udp" : "tcp") != nullptr;
}

// ---------------------------------------------------------------------------
// Connection ends.

void TParametresConnexion::Initialiser()
{
    // The ends know their TCP port only; the UDP port is the discovery's.
    if (FClientServeur)
        SetPortTcpServeur(FClientServeur->GetPort());
}

void TParametresConnexion::Synchroniser()
{
    if (FClientServeur)
        FClientServeur->SetPort(FPortTcpServeur);
}

void TParametresConnexionClient::Initialiser()
{
    TParametresConnexion::Initialiser();
    RechercheUdpActivee = false;
    SetAdresseIpServeur(cLocalhost);
}

void TParametresConnexionClient::Synchroniser()
{
    TParametresConnexion::Synchroniser();
    if (Client())
        Client()->SetAdresse(FAdresseIpServeur);
}

bool TParametresConnexionClient::Verifier()
{
    const bool base = TParametresConnexion::Verifier();
    return base && (RechercheUdpActivee ? PortValide(PortUdpServeur(), true) : PortValide(PortTcpServeur(), false));
}

void TParametresConnexionClient::CopierDepuis(const TParametresConnexionClient& ASource)
{
    RechercheUdpActivee = ASource.RechercheUdpActivee;
    SetAdresseIpServeur(ASource.AdresseIpServeur());
    ConnexionTcpAutomatique = ASource.ConnexionTcpAutomatique;
    SetPortUdpServeur(ASource.PortUdpServeur());
    SetPortTcpServeur(ASource.PortTcpServeur());
}

// ---------------------------------------------------------------------------
// Sets.

TParametresReseauClientOb::TParametresReseauClientOb(TypeGenreSupport ASupport, const TypeEnvironnementParametresReseau& AEnvironnement)
    : TParametresReseau(ASupport),
      FEnvironnement(AEnvironnement),
      FControleur(new TParametresConnexionClient(AEnvironnement.ClientControleur)),
      FServeur(new TParametresConnexionClient(AEnvironnement.ClientDonnees))
{
}

TParametresReseauClientOb::~TParametresReseauClientOb()
{
    delete FControleur;
    delete FServeur;
}

void TParametresReseauClientOb::Initialiser()
{
    TParametresReseau::Initialiser();
    FControleur->Initialiser();
    FServeur->Initialiser();
    ModeConnexion = TypeModeConnexion::MC_Controleur;
}

bool TParametresReseauClientOb::Verifier()
{
    const bool base = TParametresReseau::Verifier();
    return base && (ModeConnexion == TypeModeConnexion::MC_Serveur ? FServeur->Verifier() : FControleur->Verifier());
}

void TParametresReseauClientOb::Synchroniser()
{
    FControleur->ConnexionTcpAutomatique = true;
    FControleur->Synchroniser();
    FServeur->Synchroniser();
    if (FEnvironnement.MachineDonnees)
        FEnvironnement.MachineDonnees->SetConnexionDirecteServeur(!GuidServeurDonnees.isEmpty());
}

void TParametresReseauClientOb::CopierDepuis(const TParametresReseauClientOb& ASource)
{
    FControleur->CopierDepuis(*ASource.FControleur);
    FServeur->CopierDepuis(*ASource.FServeur);
    ModeConnexion = ASource.ModeConnexion;
    GuidServeurDonnees = ASource.GuidServeurDonnees;
}

// Settings file ---------------------------------------------------------------

TParametresReseauClientObFichierXcfg::TParametresReseauClientObFichierXcfg(const Ref<IPersistanceParametresApplicatif>& APersistance,
                                                                           const TypeEnvironnementParametresReseau& AEnvironnement)
    : TParametresReseauClientOb(TypeGenreSupport::GS_Fichier, AEnvironnement), FPersistance(APersistance)
{
}

TParametresReseauClientObFichierXcfg* TParametresReseauClientObFichierXcfg::CreateCopie(
    const TParametresReseauClientOb& ASource, const QString& AGuidServeur, const Ref<IPersistanceParametresApplicatif>& APersistance,
    const TypeEnvironnementParametresReseau& AEnvironnement)
{
    auto* copie = new TParametresReseauClientObFichierXcfg(APersistance, AEnvironnement);
    copie->CopierDepuis(ASource);
    copie->GuidServeurDonnees = AGuidServeur;
    return copie;
}

void TParametresReseauClientObFichierXcfg::Ecrire()
{
    if (!FPersistance)
        return;
    const TNoeudXml section = FPersistance->SectionPourEcriture(cSection, 1, true);
    const TDocumentXml d = FPersistance->Document();
    const auto ecrire = [&](const QString& ANom, const QString& ATexte) {
        section.AppendChild(d.CreateElement(ANom)).SetText(ATexte);
    };
    const auto booleen = [](bool AValeur) { return AValeur ? QStringLiteral("true") : QStringLiteral("false"); };
    TParametresConnexionClient* serveur = ParametresConnexionAuServeur();
    TParametresConnexionClient* controleur = ParametresConnexionAuControleur();
    ecrire(QStringLiteral("MODECONNEXION"), QString::number(Integer(ModeConnexion)));
    ecrire(QStringLiteral("VERROUILLAGEAUTOMATIQUE"), booleen(VerrouillageAutomatique));
    ecrire(QStringLiteral("ADRESSEIPSERVEUR"), serveur->AdresseIpServeur());
    ecrire(QStringLiteral("PORTTCPSERVEUR"), serveur->PortTcpServeur());
    ecrire(QStringLiteral("RECHERCHEUDP"), booleen(controleur->RechercheUdpActivee));
    ecrire(QStringLiteral("PORTUDPCONTROLEUR"), controleur->PortUdpServeur());
    ecrire(QStringLiteral("PORTTCPCONTROLEUR"), controleur->PortTcpServeur());
    ecrire(QStringLiteral("ADRESSEIPCONTROLEUR"), controleur->AdresseIpServeur());
    FPersistance->Enregistrer();
}

void TParametresReseauClientObFichierXcfg::Lire()
{
    TParametresConnexionClient* serveur = ParametresConnexionAuServeur();
    TParametresConnexionClient* controleur = ParametresConnexionAuControleur();
    TNoeudXml section;
    bool secondaire = false;
    Integer version = 0;
    if (FPersistance && FPersistance->TrouverSection(cSection, section, secondaire, version) && !secondaire) {
        if (const TNoeudXml e = Enfant(section, QStringLiteral("MODECONNEXION"))) {
            bool ok = false;
            const int mode = e.Text().trimmed().toInt(&ok);
            ModeConnexion = ok && mode == 1 ? TypeModeConnexion::MC_Serveur : TypeModeConnexion::MC_Controleur;
        }
        if (const TNoeudXml e = Enfant(section, QStringLiteral("VERROUILLAGEAUTOMATIQUE"))) {
            const QString t = e.Text().trimmed();
            VerrouillageAutomatique = t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
        }
        if (const TNoeudXml e = Enfant(section, QStringLiteral("ADRESSEIPSERVEUR")))
            serveur->SetAdresseIpServeur(e.Text());
        if (const TNoeudXml e = Enfant(section, QStringLiteral("PORTTCPSERVEUR")))
            serveur->SetPortTcpServeur(e.Text());
        if (const TNoeudXml e = Enfant(section, QStringLiteral("PORTUDPCONTROLEUR")))
            controleur->SetPortUdpServeur(e.Text());
        if (const TNoeudXml e = Enfant(section, QStringLiteral("PORTTCPCONTROLEUR")))
            controleur->SetPortTcpServeur(e.Text());
        if (const TNoeudXml e = Enfant(section, QStringLiteral("ADRESSEIPCONTROLEUR")))
            controleur->SetAdresseIpServeur(e.Text());
        // The search is never taken from the file.
        serveur->RechercheUdpActivee = false;
        controleur->RechercheUdpActivee = false;
    }

    bool enregistrer = false;
    QString adresse;
    QString port;
    QString valeur;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("Serveur"), valeur) && !valeur.isEmpty()) {
        GuidServeurDonnees = valeur;
        adresse = serveur->AdresseIpServeur();
        port = serveur->PortTcpServeur();
        enregistrer = true;
    }
    QString adresseOption;
    QString portOption;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("Adresse"), adresseOption) && !adresseOption.isEmpty() &&
        TLigneDeCommande::ValeurParam(QStringLiteral("PortTcp"), portOption) && !portOption.isEmpty()) {
        adresse = adresseOption.trimmed();
        port = portOption.trimmed();
        enregistrer = !adresse.isEmpty() && !port.isEmpty();
    }
    if (enregistrer) {
        ModeConnexion = TypeModeConnexion::MC_Serveur;
        TypeConnexionClient connexion;
        connexion.AdresseServeur = adresse.trimmed();
        connexion.PortServeur = port.trimmed();
        connexion.Description = connexion.AdresseServeur;
        connexion.OrigineLigneDeCommande = true;
        Integer ident = -1;
        if (Environnement().Connexions) {
            Environnement().Connexions->AjouterConnexion(connexion, true, ident);
            IdentifiantConnexion = ident;
        }
        const Ref<IDemarreurConnexion> demarreur = Supports<IDemarreurConnexion>(Environnement().MachineDonnees);
        if (demarreur && IdentifiantConnexion >= 0) {
            if (Environnement().MachineControleur)
                Environnement().MachineControleur->SuspendreConnexion();
            demarreur->DemarrerConnexion(IdentifiantConnexion, false, true);
        }
    }
    Synchroniser();
}

// Registry --------------------------------------------------------------------

TParametresReseauClientObRegistre::TParametresReseauClientObRegistre(const QString& ARacineRegistres,
                                                                     const TypeEnvironnementParametresReseau& AEnvironnement)
    : TParametresReseauClientOb(TypeGenreSupport::GS_Registre, AEnvironnement),
      FCle(QStringLiteral("Software\\Calvern Systems\\Orbalis\\") + ARacineRegistres + QStringLiteral("\\Connexion"))
{
}

void TParametresReseauClientObRegistre::Lire()
{
    VCLRegis::TRegistre r;
    r.Racine = FCle;
    const Integer sens = r.MachinePlusRecente(cDerniereSauvegarde) ? 1 : 0;
    const Integer recherche = r.LireEntierSynchronise(cRechercheUdp, 1, 0);
    const Integer mode = r.LireEntierSynchronise(cModeConnexion, recherche == 0 ? 1 : 0, sens);
    const Integer octet = mode & 0xFF;
    ModeConnexion = octet == 0 || octet == 1 ? TypeModeConnexion::MC_Controleur : TypeModeConnexion::MC_Serveur;
    TParametresConnexionClient* serveur = ParametresConnexionAuServeur();
    TParametresConnexionClient* controleur = ParametresConnexionAuControleur();
    serveur->RechercheUdpActivee = false;
    serveur->SetAdresseIpServeur(r.LireChaineSynchronisee(cAdresseServeur, serveur->AdresseIpServeur(), sens));
    serveur->SetPortTcpServeur(r.LireChaineSynchronisee(cPortServeur, serveur->PortTcpServeur(), sens));
    controleur->RechercheUdpActivee = octet == 0;
    controleur->SetPortUdpServeur(r.LireChaineSynchronisee(cPortUdpControleur, controleur->PortUdpServeur(), sens));
    controleur->SetPortTcpServeur(r.LireChaineSynchronisee(cPortTcpControleur, controleur->PortTcpServeur(), sens));
    controleur->SetAdresseIpServeur(r.LireChaineSynchronisee(cAdresseControleur, controleur->AdresseIpServeur(), sens));
    VerrouillageAutomatique = r.LireEntierSynchronise(cVerrouillage, VerrouillageAutomatique ? 1 : 0, sens) != 0;
    Synchroniser();
}

void TParametresReseauClientObRegistre::Ecrire()
{
    VCLRegis::TRegistre r;
    r.Racine = FCle;
    TParametresConnexionClient* serveur = ParametresConnexionAuServeur();
    TParametresConnexionClient* controleur = ParametresConnexionAuControleur();
    r.EcrireChaineDeuxRuches(cDerniereSauvegarde, TexteDateSauvegarde(Maintenant()));
    r.EcrireChaineDeuxRuches(cAdresseServeur, serveur->AdresseIpServeur());
    r.EcrireChaineDeuxRuches(cPortServeur, serveur->PortTcpServeur());
    r.EcrireChaineDeuxRuches(cPortUdpControleur, controleur->PortUdpServeur());
    r.EcrireChaineDeuxRuches(cPortTcpControleur, controleur->PortTcpServeur());
    r.EcrireChaineDeuxRuches(cAdresseControleur, controleur->AdresseIpServeur());
    const Integer mode = ModeConnexion == TypeModeConnexion::MC_Serveur ? 2 : controleur->RechercheUdpActivee ? 0 : 1;
    r.EcrireEntierDeuxRuches(cModeConnexion, mode);
    r.EcrireEntierDeuxRuches(cVerrouillage, VerrouillageAutomatique ? 1 : 0);
}

// Command line ------------------------------------------------------------------

void TParametresReseauClientObLigneDeCommande::Lire()
{
    if (TLigneDeCommande::ParamCount() == 1) {
        GuidServeurDonnees = TLigneDeCommande::ParamStr(1);
        PrmCnxPresent = true;
        Synchroniser();
        return;
    }
    PrmCnxPresent = false;
    TParametresConnexionClient* serveur = ParametresConnexionAuServeur();
    TParametresConnexionClient* controleur = ParametresConnexionAuControleur();
    QString valeur;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("Serveur"), valeur)) {
        GuidServeurDonnees = valeur;
        PrmCnxPresent = true;
    }
    if (TLigneDeCommande::ValeurParam(QStringLiteral("CU"), valeur)) {
        controleur->SetPortUdpServeur(valeur);
        ModeConnexion = TypeModeConnexion::MC_Controleur;
        controleur->RechercheUdpActivee = true;
        PrmCnxPresent = true;
    }
    if (TLigneDeCommande::ValeurParam(QStringLiteral("CT"), valeur)) {
        controleur->SetPortTcpServeur(valeur);
        ModeConnexion = TypeModeConnexion::MC_Controleur;
        controleur->RechercheUdpActivee = false;
        QString adresse = cLocalhost;
        TLigneDeCommande::ValeurParam(QStringLiteral("CA"), adresse);
        controleur->SetAdresseIpServeur(adresse);
        PrmCnxPresent = true;
    }
    if (TLigneDeCommande::ValeurParam(QStringLiteral("ST"), valeur)) {
        serveur->SetPortTcpServeur(valeur);
        ModeConnexion = TypeModeConnexion::MC_Serveur;
        serveur->RechercheUdpActivee = false;
        QString adresse = cLocalhost;
        TLigneDeCommande::ValeurParam(QStringLiteral("SA"), adresse);
        serveur->SetAdresseIpServeur(adresse);
        PrmCnxPresent = true;
    }
    if (PrmCnxPresent)
        Synchroniser();
}

// Collection ----------------------------------------------------------------------

TMultiParametresReseau::~TMultiParametresReseau()
{
    qDeleteAll(FJeux);
}

void TMultiParametresReseau::DefinirJeuParametres(const QString& ANom, TParametresReseau* AParam)
{
    if (ANom.isEmpty() || FJeux.contains(ANom)) {
        delete AParam;
        return;
    }
    FJeux.insert(ANom, AParam);
}

TParametresReseau* TMultiParametresReseau::GetJeuParametres(const QString& ANom) const
{
    return ANom.isEmpty() ? nullptr : FJeux.value(ANom, nullptr);
}

void TMultiParametresReseau::SetNomJeuCourant(const QString& ANom)
{
    if (!ANom.isEmpty() && FJeux.contains(ANom))
        FNomJeuCourant = ANom;
}

void TMultiParametresReseau::SetNomJeuParDefaut(const QString& ANom)
{
    if (!ANom.isEmpty() && FJeux.contains(ANom))
        FNomJeuParDefaut = ANom;
}

TParametresReseau* TMultiParametresReseau::Courants() const
{
    return FNomJeuCourant.isEmpty() ? ParDefaut() : GetJeuParametres(FNomJeuCourant);
}

TParametresReseau* TMultiParametresReseau::ParDefaut() const
{
    return GetJeuParametres(FNomJeuParDefaut);
}

bool TMultiParametresReseau::Verifier() const
{
    TParametresReseau* courants = Courants();
    return courants && courants->Verifier();
}
