// orbalis: the client on the command line.
//   orbalis -Adresse <ip> -PortTcp <port> [-Login <login>]
// The login may also come from ORBALIS_LOGIN; the password comes from
// ORBALIS_MOT_DE_PASSE only, so that it never shows in the process list.
// The client connects to the data server, logs in through the challenge
// login and shows its main window; closing it ends the run.

#include "app/display/EcranPrincipalCalvern.h"

#include "app/core/BoucleApplication.h"

#include "transport/connection/IntermediaireReseau.h"
#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/invocation/InvocateurInterlocuteur.h"
#include "transport/login/CommandesLogin.h"
#include "transport/login/GestionnaireLoginClientCalvern.h"
#include "transport/login/ServicesLogin.h"

#include "compat/vcl/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>

#include <cstdio>
#include <functional>

void InitialiserModule_app_application();
[[gnu::weak]] void FinaliserClasses();

namespace {

struct TypeOptionsClient
{
    QString Adresse;
    quint16 Port = 0;
    QString Login;
};

QString AnalyserOptions(const QStringList& AArguments, TypeOptionsClient& AOptions)
{
    for (qsizetype i = 0; i < AArguments.size(); i += 2) {
        const QString& nom = AArguments[i];
        if (nom != u"-Adresse" && nom != u"-PortTcp" && nom != u"-Login")
            return QStringLiteral("Option inconnue : %1").arg(nom);
        if (i + 1 >= AArguments.size() || AArguments[i + 1].isEmpty())
            return QStringLiteral("Valeur manquante pour l'option %1").arg(nom);
        const QString& valeur = AArguments[i + 1];
        if (nom == u"-Adresse") {
            if (QHostAddress(valeur).isNull())
                return QStringLiteral("Adresse invalide : %1").arg(valeur);
            AOptions.Adresse = valeur;
        } else if (nom == u"-PortTcp") {
            bool ok = false;
            const uint port = valeur.toUInt(&ok);
            if (!ok || port == 0 || port > 65535)
                return QStringLiteral("Port invalide : %1").arg(valeur);
            AOptions.Port = quint16(port);
        } else {
            AOptions.Login = valeur;
        }
    }
    if (AOptions.Adresse.isEmpty() || AOptions.Port == 0)
        return QStringLiteral("Aucun serveur n'a été défini.");
    return {};
}

void Statut(const QString& ATexte)
{
    std::printf("%s\n", qUtf8Printable(ATexte));
    std::fflush(stdout);
}

bool Attendre(const std::function<bool()>& ACondition, int ADelaiMs)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!ACondition()) {
        if (chrono.elapsed() > ADelaiMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The data link over the TCP connection: the session key goes to its
// reception at once, to its emission once the server was told.
class TLiaisonClient : public TObjetInterfacable, public virtual ILiaisonDonneesLogin
{
    CV_CLASSE(TLiaisonClient, TObjetInterfacable)
    CV_INTERFACES(TLiaisonClient, ILiaisonDonneesLogin)

    explicit TLiaisonClient(TCvClientDonnees* AClient) : TObjetInterfacable(TLiberation::ALaDerniereReference), FClient(AClient) {}

    TypeIdentsConnexionLogin IdentsConnexion() override { return {FClient->IdentConnexionDirecte(), 0, 0}; }
    void InstallerCleSession(Integer, const QString& ACle) override
    {
        auto* tcp = static_cast<TCommunicationTcpClient*>(FClient->Communication());
        tcp->SetCleChiffrement(ACle);
        tcp->ChiffrerReception();
    }
    void ChiffrerEmission(Integer AIdentConnexion) override { FClient->SignalerEtChiffrerEmission(AIdentConnexion); }
    void ReinitialiserInfosFlux() override {}

private:
    TCvClientDonnees* FClient;
};

// The connected user and the user base the server sends at login.
class TUtilisateurClient : public TObjetInterfacable, public virtual IUtilisateurConnecteLogin, public virtual IChargeurBaseUtilisateursLogin
{
    CV_CLASSE(TUtilisateurClient, TObjetInterfacable)
    CV_INTERFACES(TUtilisateurClient, IUtilisateurConnecteLogin, IChargeurBaseUtilisateursLogin)

    TUtilisateurClient() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Enregistrer(const TypeConnexionUtilisateurLogin& AConnexion) override { Connexion = AConnexion; }
    TypeConnexionUtilisateurLogin Lire() override { return Connexion; }
    void Reinitialiser() override { Connexion = TypeConnexionUtilisateurLogin(); }
    void RecreerBaseVide() override { Base = QByteArray(); }
    void ChargerBase(const QByteArray& AOctets) override { Base = AOctets; }

    TypeConnexionUtilisateurLogin Connexion;
    QByteArray Base;
};

Ref<IInterlocuteur> ImageServeur(const Ref<IInterlocuteur>& ALocal)
{
    for (const Ref<IInterlocuteur>& i : ALocal->GetInterlocuteurs())
        if (i->GetEstImage() && (i->GetFonctions() & FonctionsInterlocuteur::ServeurDonnees)
            && (i->GetFonctions() & FonctionsInterlocuteur::ServicesSecondLien))
            return i;
    return nullptr;
}

int Executer(const TypeOptionsClient& AOptions, const QString& AMotDePasse)
{
    Statut(QStringLiteral("Connexion au serveur %1:%2...").arg(AOptions.Adresse).arg(AOptions.Port));
    auto* client = Nouveau<TCvClientDonnees>();
    client->SetGenreProduit(TypeProduitCalvernSystems::PCV_OB);
    const Ref<ICommuniquantReseau> communiquant(static_cast<ICommuniquantReseau*>(client));
    Ref<IConnecteurReseau> connecteur = NouveauRef<IConnecteurReseau, TConnecteurReseau>(
        communiquant, TypeDefinitionProtocole::TCP,
        NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr), true);
    Ref<IInterlocuteur> local(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteurReseau>(FonctionsInterlocuteur::PublicationLienDonnees, connecteur)));
    Ref<IGestionnaireInterlocuteurs> gestion = NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>();
    gestion->Publier(local);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Ref<IInterface>(gestion));
    const auto finir = [&](int ACode) {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        gestion = nullptr;
        local->SetConnecte(false);
        local = nullptr;
        connecteur = nullptr;
        client->Deconnecter();
        Liberer(client);
        return ACode;
    };
    client->Connecter(AOptions.Adresse, QString::number(AOptions.Port));
    if (!Attendre([&] { return bool(ImageServeur(local)); }, 15000)) {
        Statut(QStringLiteral("Connexion au serveur impossible."));
        return finir(1);
    }
    Statut(QStringLiteral("Connecté au serveur. Identification de %1...").arg(AOptions.Login));

    TypeResultatReponseLogin resultat = TypeResultatReponseLogin::MotDePasseIncorrect;
    auto* utilisateur = Nouveau<TUtilisateurClient>();
    const Ref<IUtilisateurConnecteLogin> tenuUtilisateur(utilisateur);
    try {
        const Ref<IInterlocuteur> image = ImageServeur(local);
        image->ChargerProxies();
        TypeCollaborateursLogin collab;
        collab.Liaison = NouveauRef<ILiaisonDonneesLogin, TLiaisonClient>(client);
        collab.Jeton = NouveauRef<IMemorisationJetonLogin, TMemorisationJetonLogin>();
        collab.Utilisateur = tenuUtilisateur;
        collab.Base = Ref<IChargeurBaseUtilisateursLogin>(utilisateur);
        const Ref<IManagerGestionnairesLoginClient> registre =
            NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
        registre->AjouterGestionnaire(IInfosLoginCalvern::IID, NouveauRef<IGestionnaireLoginClient, TGestionnaireLoginClientsOB>(collab, nullptr));
        resultat = registre->Loguer(NouveauRef<IInfosLogin, TInfosLoginCalvern>(
            QString(), TypeLoginChiffre::Create(AOptions.Login), TypeMotDePasseChiffre::Create(AMotDePasse),
            TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard, TypeStatutConnexion::DemandeAutomatique,
            TypeDemandeJeton::DJ_Oui, nullptr));
    } catch (const std::exception& e) {
        Statut(QStringLiteral("Identification impossible : %1").arg(QString::fromUtf8(e.what())));
        return finir(1);
    }
    if (resultat != TypeResultatReponseLogin::LoginOk) {
        Statut(QStringLiteral("Accès à la base impossible !"));
        return finir(1);
    }
    Statut(QStringLiteral("Identifié : %1.").arg(AOptions.Login));

    auto* fenetre = Application()->CreateForm<TEcranPrincipalMinimal>();
    fenetre->SetCaption(QStringLiteral("ORBALIS - %1 - %2:%3").arg(AOptions.Login, AOptions.Adresse).arg(AOptions.Port));
    fenetre->SetBounds(0, 0, 1200, 800);
    fenetre->Show();
    Statut(QStringLiteral("Fenêtre principale affichée."));
    Application()->Run();
    Liberer(fenetre);
    return finir(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InitialiserModule_app_application();
    TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID, NouveauRef<IAttente, TAttenteApplicationVcl>());

    TypeOptionsClient options;
    options.Login = qEnvironmentVariable("ORBALIS_LOGIN");
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString refus = AnalyserOptions(arguments, options);
    if (!refus.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(refus));
        return 2;
    }
    if (options.Login.isEmpty()) {
        std::fprintf(stderr, "%s\n", "Aucun login : donner -Login ou ORBALIS_LOGIN");
        return 2;
    }
    const QString motDePasse = qEnvironmentVariable("ORBALIS_MOT_DE_PASSE");
    const int code = Executer(options, motDePasse);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    if (FinaliserClasses)
        FinaliserClasses();
    return code;
}
