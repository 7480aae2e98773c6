#include "transport/client/ClientServeur.h"

#include "transport/invocation/InvocateursMultiples.h"
#include "transport/login/CommandesLogin.h"
#include "transport/orders/Poste.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/ServicesApplication.h"

#include "core/valeurs/NetException.h"

#include <QSysInfo>
#include <QTcpSocket>

#include <cstdlib>

namespace {

TypeEnsembleProtocoles TousSiVide(const TypeEnsembleProtocoles& AProtocoles)
{
    if (!AProtocoles.EstVide())
        return AProtocoles;
    return TypeEnsembleProtocoles() + TypeDefinitionProtocole::UDP + TypeDefinitionProtocole::TCP;
}

TypeContexteDesactivation ContexteDesactivationTotale()
{
    return TypeContexteDesactivation::Create(TypeEnsembleProtocoles(), TypeModeDeconnexionApplicatif::MDA_Aucun, false);
}

bool DoitArreterServeur(const std::exception_ptr& AErreur)
{
    try {
        std::rethrow_exception(AErreur);
    } catch (const IArretServeurNecessaire&) {
        return true;
    } catch (...) {
        return false;
    }
}

Ref<IInformationApplication> InformationApplication()
{
    Ref<IInformationApplication> information;
    TSingletonDictionnaireExtensions::TryGet(information);
    return information;
}

QString Environnement(const char* ANom)
{
    const char* valeur = std::getenv(ANom);
    return valeur ? QString::fromLocal8Bit(valeur) : QString();
}

} // namespace

namespace ClientServeur {

QString IdSession()
{
    QString utilisateur = Environnement("USERNAME");
    if (utilisateur.isEmpty())
        utilisateur = Environnement("USER");
    return Environnement("USERDOMAIN") + u'/' + utilisateur;
}

} // namespace ClientServeur

// ---------------------------------------------------------------------------
// TCvClientServeur

TCvClientServeur::TCvClientServeur()
    : TObjetInterfacable(TLiberation::ParLeProprietaire),
      FGestionnaireEvenements(Nouveau<TGestionnaireInvocateursMultiples>())
{
}

TCvClientServeur::~TCvClientServeur()
{
    if (FCommunication) {
        // The descendants are gone: their handlers may no longer be called.
        FCommunication->SurActivation = {};
        FCommunication->SurDesactivation = {};
        FCommunication->SurConnexion = {};
        FCommunication->SurDeconnexion = {};
        FCommunication->SurCommunicationPrete = {};
        FCommunication->SurErreurSocket = {};
        FCommunication->OnRemplirInfosHostClient = {};
        FCommunication->OnReceptionHostServeur = {};
        FCommunication->ExecuterOrdreReseau = {};
        if (auto* client = dynamic_cast<TCommunicationTcpClient*>(FCommunication)) {
            client->SurAffectationIdentConnexion = {};
            client->OnMaJBaseVerrouillee = {};
            client->OnDeverrouillageMaJBase = {};
        }
        try {
            FCommunication->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, false);
        } catch (...) {
        }
        Liberer(FCommunication);
    }
    Liberer(FGestionnaireEvenements);
}

template <class T>
T TCvClientServeur::Evenement() const
{
    return FGestionnaireEvenements->GetInvocateur<T>()->Invocateur();
}

TCommunicationTcp* TCvClientServeur::GetCommunication(TypeDefinitionProtocole AProtocole) const
{
    return AProtocole == TypeDefinitionProtocole::TCP ? FCommunication : nullptr;
}

void TCvClientServeur::SetCommunication(TCommunicationTcp* ACommunication)
{
    FCommunication = ACommunication;
    AttacherEvenements();
}

void TCvClientServeur::ChiffrerReception(Integer)
{
    if (auto* client = dynamic_cast<TCommunicationTcpClient*>(FCommunication))
        client->ChiffrerReception();
}

bool TCvClientServeur::EstActif(TypeDefinitionProtocole AProtocole)
{
    return AProtocole == TypeDefinitionProtocole::TCP && FCommunication && FCommunication->Actif();
}

void TCvClientServeur::SetActif(TypeDefinitionProtocole AProtocole, bool AActif)
{
    if (EstActif(AProtocole) == AActif)
        return;
    if (AActif)
        Activer(TypeContexteActivation::CreateClient(AProtocole), false);
    else
        Desactiver(ContexteDesactivationTotale(), false);
}

bool TCvClientServeur::EstActifUnProtocole()
{
    return EstActif(TypeDefinitionProtocole::UDP) || EstActif(TypeDefinitionProtocole::TCP);
}

void TCvClientServeur::EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& AInfosEchange,
                                    TypeDefinitionProtocole AProtocole, Integer AAutorisationsSpeciales)
{
    TCommunicationTcp* communication = GetCommunication(AProtocole);
    if (!communication)
        return;
    QByteArray octets = OrdresSerialises::Ecrire(AOrdre);
    communication->EnvoyerOrdreReseau(AInfosEchange, AAutorisationsSpeciales, octets);
}

void TCvClientServeur::SignalerEnvoisChiffres(Integer AIdentConnexion)
{
    TSignalerEnvoisChiffres* ordre = Nouveau<TSignalerEnvoisChiffres>();
    const Ref<IOrdreReseau> tenu(ordre);
    EnvoyerOrdre(ordre, TypeInfosEchange{AIdentConnexion, TypeGenreEchange::GE_Unique}, TypeDefinitionProtocole::TCP, 0);
}

void TCvClientServeur::SetGenreApplication(TypeGenreApplicationCalvern AGenre)
{
    FCommunication->GenreApplication = AGenre;
    FGenreApplication = AGenre;
}

void TCvClientServeur::SetGenreProduit(TypeProduitCalvernSystems AGenre)
{
    FCommunication->GenreProduit = AGenre;
    FGenreProduit = AGenre;
}

void TCvClientServeur::SetNomApplication(const QString& ANom)
{
    FCommunication->NomApplication = ANom;
    FNomApplication = ANom;
}

void TCvClientServeur::Activer(const TypeContexteActivation& AContexte, bool AForcer)
{
    TypeContexteActivation contexte = AContexte;
    contexte.Protocoles = TousSiVide(AContexte.Protocoles);
    bool activer = false;
    for (TypeDefinitionProtocole p : {TypeDefinitionProtocole::UDP, TypeDefinitionProtocole::TCP})
        if (contexte.Protocoles.Contient(p) && !EstActif(p))
            activer = true;
    try {
        try {
            Evenement<TEvenementChangementActivation>()(TypeGenreChangementActivation::ECA_Pre, !activer, true);
        } catch (...) {
        }
        if (activer) {
            if (!AForcer)
                Evenement<TEvenementQueryActivation>()(contexte);
            // A datagram side that does not start ends the activation here,
            // without the after-event.
            if (contexte.Protocoles.Contient(TypeDefinitionProtocole::UDP) && !ActiverUdp(true))
                return;
            if (contexte.Protocoles.Contient(TypeDefinitionProtocole::TCP) && !FCommunication->Activer(true))
                DesactiverUdp(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
        }
        if (EstActifUnProtocole())
            Evenement<TEvenementChangementActivation>()(TypeGenreChangementActivation::ECA_Post, !activer, true);
    } catch (...) {
        try {
            Desactiver(ContexteDesactivationTotale(), true);
        } catch (...) {
        }
        throw;
    }
}

void TCvClientServeur::Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer)
{
    TypeContexteDesactivation contexte = AContexte;
    contexte.Protocoles = TousSiVide(AContexte.Protocoles);
    bool actifs = false;
    for (TypeDefinitionProtocole p : {TypeDefinitionProtocole::UDP, TypeDefinitionProtocole::TCP})
        if (contexte.Protocoles.Contient(p) && EstActif(p))
            actifs = true;
    Evenement<TEvenementChangementActivation>()(TypeGenreChangementActivation::ECA_Pre, actifs, false);
    if (actifs) {
        bool accepte = AForcer;
        if (!accepte) {
            try {
                Evenement<TEvenementQueryDesactivation>()(contexte);
                accepte = true;
            } catch (...) {
            }
        }
        if (accepte && contexte.Protocoles.Contient(TypeDefinitionProtocole::UDP) &&
            EstActif(TypeDefinitionProtocole::UDP))
            DesactiverUdp(contexte.Motif, true);
        if (accepte && contexte.Protocoles.Contient(TypeDefinitionProtocole::TCP) &&
            EstActif(TypeDefinitionProtocole::TCP))
            FCommunication->Desactiver(contexte.Motif, true);
    }
    if (!EstActifUnProtocole())
        Evenement<TEvenementChangementActivation>()(TypeGenreChangementActivation::ECA_Post, actifs, false);
}

bool TCvClientServeur::ExecuterOrdre(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                                     Integer AAutorisationsSpeciales, const QByteArray& AParametres,
                                     bool AAvecPretraitement)
{
    if (AAvecPretraitement && AvantExecutionOrdre(AAdresse, AInfosEchange, AAutorisationsSpeciales, AParametres))
        return true;
    try {
        const Ref<IOrdreReseau> ordre = OrdresSerialises::Lire(AParametres);
        ordre->Executer(this, AInfosEchange);
    } catch (...) {
        const std::exception_ptr erreur = std::current_exception();
        if (DoitArreterServeur(erreur))
            std::rethrow_exception(erreur);
    }
    return true;
}

void TCvClientServeur::InitialiserPorts()
{
    FCommunication->PortLocal = QStringLiteral("0");
    FCommunication->SetPortDistant(QStringLiteral("0"));
}

void TCvClientServeur::AttacherEvenements()
{
    FCommunication->SurActivation = TSurActivation::De<&TCvClientServeur::TraiterActivation>(this);
    FCommunication->SurDesactivation = TSurActivation::De<&TCvClientServeur::TraiterDesactivation>(this);
    FCommunication->SurConnexion = TSurConnexionDeconnexion::De<&TCvClientServeur::TraiterConnexion>(this);
    FCommunication->SurDeconnexion = TSurConnexionDeconnexion::De<&TCvClientServeur::TraiterDeconnexion>(this);
    FCommunication->SurCommunicationPrete =
        TSurCommunicationPreteTcp::De<&TCvClientServeur::TraiterCommunicationPrete>(this);
    FCommunication->SurErreurSocket = TSurErreurSocket::De<&TCvClientServeur::TraiterErreurSocket>(this);
}

void TCvClientServeur::TraiterActivation(TObject*)
{
    if (SurActivationTcp)
        SurActivationTcp(this);
    Evenement<TEvenementChangementActivationTcp>()(true);
}

void TCvClientServeur::TraiterDesactivation(TObject*)
{
    if (SurDesactivationTcp)
        SurDesactivationTcp(this);
    Evenement<TEvenementChangementActivationTcp>()(false);
}

void TCvClientServeur::TraiterConnexion(TObject*, Integer AIdentConnexion, Integer AIdentConnexionServeur)
{
    if (SurConnexionServeur)
        SurConnexionServeur(this, AIdentConnexion, AIdentConnexionServeur);
    Evenement<TEvenementConnexionServeur>()(true, AIdentConnexion, AIdentConnexionServeur);
}

void TCvClientServeur::TraiterDeconnexion(TObject*, Integer AIdentConnexion, Integer AIdentConnexionServeur)
{
    // Orders held for a lost connection are not replayed.
    if (auto* client = dynamic_cast<TCommunicationTcpClient*>(FCommunication))
        client->DeverrouillerMaJBase(false);
    if (SurDeconnexionServeur)
        SurDeconnexionServeur(this, AIdentConnexion, AIdentConnexionServeur);
    Evenement<TEvenementDeconnexionServeur>()(false, AIdentConnexion, AIdentConnexionServeur);
}

void TCvClientServeur::TraiterCommunicationPrete(Integer ALocal, Integer ADirect, Integer AServeurDonnees,
                                                 Integer AServeurSecondaire)
{
    Evenement<TEvenementIdentConnexionAttribue>()(ALocal, ADirect, AServeurDonnees, AServeurSecondaire);
    if (SurIdentConnexionDirecte)
        SurIdentConnexionDirecte(ADirect);
    Evenement<TEvenementIdentConnexionAttribueEtPropage>()(ADirect);
    Evenement<TEvenementCommunicationTcpPrete>()(TypeIdentsConnexion{ALocal, ADirect, AServeurDonnees,
                                                                     AServeurSecondaire});
}

void TCvClientServeur::GetInfosPoste(QTcpSocket*, Integer& AIdent, QString& ANomPoste)
{
    AIdent = 0;
    ANomPoste.clear();
}

void TCvClientServeur::TraiterErreurSocket(TObject* ASender, QTcpSocket* ASocket, TErrorEvent AEvenement,
                                           Integer& ACode)
{
    QString adresse;
    QString nomPoste;
    Integer identPoste = 0;
    try {
        if (ASocket)
            adresse = !ASocket->peerName().isEmpty() ? ASocket->peerName() : ASocket->peerAddress().toString();
        GetInfosPoste(ASocket, identPoste, nomPoste);
    } catch (...) {
        adresse.clear();
        nomPoste = QStringLiteral("???");
        identPoste = 0;
    }
    Evenement<TEvenementErreurSocketTCP>()(AEvenement, ACode, identPoste, adresse, nomPoste);
    if (SurErreurSocketTcp) {
        SurErreurSocketTcp(ASender, ASocket, AEvenement, ACode);
        return;
    }
    if (AEvenement != TErrorEvent::eeSend && AEvenement != TErrorEvent::eeDisconnect && FCommunication)
        FCommunication->FermerConnexion();
    ACode = 0;
}

// ---------------------------------------------------------------------------
// TCvClient

TCvClient::TCvClient()
{
    SetCommunication(Nouveau<TCommunicationTcpClient>(GetGestionnaireEvenements()));
    InitialiserPorts();
}

void TCvClient::SetPort(const QString& APort)
{
    SetPortDistant(APort);
    if (FPortParDefaut.isEmpty())
        FPortParDefaut = APort;
}

void TCvClient::Connecter(const QString& AAdresse, const QString& APort)
{
    SetAdresse(AAdresse);
    SetPort(APort);
    Activer(TypeContexteActivation::CreateClient(TypeDefinitionProtocole::TCP), false);
}

void TCvClient::Deconnecter() { SetActif(TypeDefinitionProtocole::TCP, false); }

void TCvClient::SignalerEtChiffrerEmission(Integer AIdentConnexion)
{
    SignalerEnvoisChiffres(AIdentConnexion);
    if (Communication()->TraceFormatEchanges)
        Communication()->TraceFormatEchanges(
            QStringLiteral("Signalement au Serveur du passage en mode chiffré de l'émission"));
    Client()->ChiffrerEmission();
}

Ref<IGestionAttenteMaxInterlocuteur> TCvClient::GetIndicateurPatience()
{
    Ref<IGestionAttenteMaxInterlocuteur> indicateur;
    if (SurFournirIndicateurPatience)
        SurFournirIndicateurPatience(this, indicateur);
    return indicateur;
}

TypeCompatibiliteApplications TCvClient::CompatibiliteHostServeur(TEnvoiHostServeur* AHost,
                                                                  TypeCauseIncompatibiliteApplication& ACause)
{
    if (SurVerificationCompatibilite)
        return SurVerificationCompatibilite(AHost, ACause);
    if (AHost->GenreProduit != FGenreProduit) {
        ACause = TypeCauseIncompatibiliteApplication::CIA_ProduitsIncompatibles;
        return TypeCompatibiliteApplications::CA_ApplicationsIncompatibles;
    }
    const Ref<IInformationApplication> information = InformationApplication();
    const TypeVersion version = information ? information->GetVersion() : TypeVersion();
    if (version == AHost->Version)
        return TypeCompatibiliteApplications::CA_MiseAJourInutile;
    if (ComparerVersionsTroisNumeros(version, AHost->Version) == 0)
        return TypeCompatibiliteApplications::CA_MiseAJourPossible;
    ACause = TypeCauseIncompatibiliteApplication::CIA_VersionsIncompatibles;
    return TypeCompatibiliteApplications::CA_MiseAJourObligatoire;
}

void TCvClient::TraiterDesactivation(TObject* ASender)
{
    FVersionServeur = TypeVersion();
    TCvClientServeur::TraiterDesactivation(ASender);
}

void TCvClient::InitialiserPorts()
{
    TCvClientServeur::InitialiserPorts();
    SetPortDistant(FPortParDefaut.isEmpty() ? QStringLiteral("0") : FPortParDefaut);
}

void TCvClient::AttacherEvenements()
{
    TCvClientServeur::AttacherEvenements();
    TCommunicationTcpClient* client = Client();
    client->SurAffectationIdentConnexion =
        TSurAffectationIdentConnexion::De<&TCvClient::TraiterAffectationIdentConnexion>(this);
    client->OnRemplirInfosHostClient = TRemplirHostClient::De<&TCvClient::RemplirInfosHostClient>(this);
    client->OnReceptionHostServeur = TSurReceptionHostServeur::De<&TCvClient::TraiterHostServeur>(this);
    client->ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TCvClient::TraiterOrdreRecu>(this);
    client->OnMaJBaseVerrouillee = TSurActivation::De<&TCvClient::TraiterMaJBaseVerrouillee>(this);
    client->OnDeverrouillageMaJBase = TOnDeverrouillageMaJBase::De<&TCvClient::TraiterDeverrouillageMaJBase>(this);
}

void TCvClient::TraiterOrdreRecu(TObject*, const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                                 Integer AAutorisationsSpeciales, QByteArray& AParametres)
{
    const Integer direct = IdentConnexionDirecte();
    bool pourMoi = false;
    switch (AInfosEchange.Genre) {
    case TypeGenreEchange::GE_Unique:
        pourMoi = direct == 0 || AInfosEchange.IdentConnexion == direct;
        break;
    case TypeGenreEchange::GE_TousConnectesSauf:
    case TypeGenreEchange::GE_TousLoguesSauf:
        pourMoi = AInfosEchange.IdentConnexion != direct;
        break;
    case TypeGenreEchange::GE_TousConnectes:
    case TypeGenreEchange::GE_TousLogues:
    case TypeGenreEchange::GE_TousLoguesAvecBasePublieeDemandee:
    case TypeGenreEchange::GE_TousPointNetLoguesEnService:
        pourMoi = true;
        break;
    default:
        break;
    }
    if (pourMoi)
        ExecuterOrdre(AAdresse, AInfosEchange, AAutorisationsSpeciales, AParametres, true);
}

bool TCvClient::TraiterHostServeur(TObject*, Integer AIdentConnexion, const TypeAdresseDistante&,
                                   TEnvoiHostServeur* AHost)
{
    const TypeDefinitionProtocole protocole = TypeDefinitionProtocole::TCP;
    if (AIdentConnexion != IdentConnexionDirecte())
        return true;
    SetIdentServeurDonnees(Integer(AHost->IdentServeurDonnees));
    bool resultat = true;
    try {
        Evenement<TEvenementReceptionHostServeur>()(protocole, AHost, AIdentConnexion);
        if (SurReceptionHostServeurExterne)
            resultat = SurReceptionHostServeurExterne(this, AIdentConnexion, AHost);
    } catch (...) {
    }
    TypeCauseIncompatibiliteApplication cause = TypeCauseIncompatibiliteApplication::CIA_AucuneIncompatibilite;
    const TypeCompatibiliteApplications compatibilite = CompatibiliteHostServeur(AHost, cause);
    if (compatibilite != TypeCompatibiliteApplications::CA_ApplicationsIncompatibles &&
        VerificationApplicable(protocole)) {
        bool miseAJourReussie = false;
        try {
            Evenement<TEvenementMettreAJour>()(AHost, compatibilite, miseAJourReussie);
        } catch (...) {
            miseAJourReussie = false;
        }
        if (miseAJourReussie)
            return false;
    }
    if ((compatibilite == TypeCompatibiliteApplications::CA_MiseAJourObligatoire ||
         compatibilite == TypeCompatibiliteApplications::CA_VersionsIncompatibles ||
         compatibilite == TypeCompatibiliteApplications::CA_ApplicationsIncompatibles) &&
        VerificationApplicable(protocole)) {
        Evenement<TEvenementVersionServeurIncompatible>()(AHost, cause);
        Desactiver(ContexteDesactivationTotale(), true);
        return false;
    }
    FVersionServeur = VersionTronquee(AHost->Version, 4);
    return resultat;
}

void TCvClient::RemplirInfosHostClient(TObject*, Integer, TEnvoiHostClient* AHost)
{
    AHost->GenreApplication = FGenreApplication;
    AHost->GenreProduit = FGenreProduit;
    AHost->NomApplication = FNomApplication;
    AHost->Host = Poste::NomCompletPoste();
    if (const Ref<IInformationApplication> information = InformationApplication()) {
        AHost->Version = information->GetVersion();
        AHost->StrVersion = information->GetLibelleVersion(Integer(AHost->Version.Numeros.size()), 0);
        AHost->PaysDeDistribution = information->GetPaysDistribution();
    }
    AHost->VersionWindows = QSysInfo::prettyProductName();
    AHost->IdSession = ClientServeur::IdSession();
}

// ---------------------------------------------------------------------------
// TCvClientDonnees

TCvClientDonnees::TCvClientDonnees() { FGenreClient = 0; }

TCvClientDonnees::~TCvClientDonnees() { LibererCommandes(); }

void TCvClientDonnees::LibererCommandes()
{
    for (TBufferCommandeModification* commande : std::as_const(FCommandes))
        Liberer(commande);
    FCommandes.clear();
    FRetenue = false;
}

bool TCvClientDonnees::AvantExecutionOrdre(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                                           Integer AAutorisationsSpeciales, const QByteArray& AParametres)
{
    if (!(AAutorisationsSpeciales & AUTORISATION_MODIFICATION_BASE) || !GetMaJBaseVerrouillee())
        return false;
    FRetenue = true;
    FCommandes.append(
        Nouveau<TBufferCommandeModification>(AAdresse, AInfosEchange, AAutorisationsSpeciales, AParametres));
    return true;
}

void TCvClientDonnees::RemplirInfosHostClient(TObject* ASender, Integer AIdentConnexion, TEnvoiHostClient* AHost)
{
    if (SurAvantRemplirInfosHostClient)
        SurAvantRemplirInfosHostClient(ASender, AIdentConnexion, AHost);
    TCvClient::RemplirInfosHostClient(ASender, AIdentConnexion, AHost);
}

void TCvClientDonnees::TraiterMaJBaseVerrouillee(TObject*)
{
    LibererCommandes();
    FRetenue = true;
}

void TCvClientDonnees::TraiterDeverrouillageMaJBase(bool AJouerCommandes)
{
    if (!FRetenue)
        return;
    QList<TBufferCommandeModification*> commandes;
    commandes.swap(FCommandes);
    FRetenue = false;
    for (TBufferCommandeModification* commande : std::as_const(commandes)) {
        if (AJouerCommandes) {
            try {
                ExecuterOrdre(commande->FAdresseEmetteur, commande->FInfosEchange, commande->FAutorisationsSpeciales,
                              commande->FParametre, false);
            } catch (...) {
            }
        }
        Liberer(commande);
    }
}
