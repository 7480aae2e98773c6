#include "transport/connection/GestionReponseLogin.h"

TGestionReponseLogin::TGestionReponseLogin(const Ref<IManagerGestionnairesLoginClient>& AGestionnairesLogin)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FGestionnairesLogin(AGestionnairesLogin)
{
    if (FGestionnairesLogin)
        FGestionnairesLogin->GetEvenements()->GetInvocateur<TEvenementReponseLogin>()->Abonner(
            TEvenementReponseLogin::De<&TGestionReponseLogin::SurReponseLogin>(this));
}

TGestionReponseLogin::~TGestionReponseLogin()
{
    if (FGestionnairesLogin)
        FGestionnairesLogin->GetEvenements()->GetInvocateur<TEvenementReponseLogin>()->Desabonner(
            TEvenementReponseLogin::De<&TGestionReponseLogin::SurReponseLogin>(this));
}

void TGestionReponseLogin::SurReponseLogin(bool AClient, Integer AIdentConnexion, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                           Cardinal AIdentEtendu, bool ARelogin, TypeStatutConnexion AStatutDemande,
                                           TypeStatutConnexion AStatutObtenu, TypeResultatReponseLogin AResultat,
                                           const QString& AMessage)
{
    TraiterReponseLogin(AClient, AIdentConnexion, AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu, ARelogin, AStatutDemande,
                        AStatutObtenu, AResultat, AMessage);
}

TGestionReponseLoginClientsOB::TGestionReponseLoginClientsOB(const TypeCollaborateursReponseLogin& ACollaborateurs)
    : TGestionReponseLogin(ACollaborateurs.GestionnairesLogin), FCollab(ACollaborateurs)
{
}

bool TGestionReponseLoginClientsOB::ReessaiAutomatique()
{
    return FCollab.Machine && (FCollab.Machine->GetLoginAutomatique() || FCollab.Machine->EstEnReconnexion());
}

bool TGestionReponseLoginClientsOB::ControlerMotDePasseTemporaire(Byte AGenreUtilisateur, Cardinal ANumeroUtilisateur)
{
    if (AGenreUtilisateur != 0 || !FCollab.Base || !FCollab.Base->MotDePasseTemporaire(ANumeroUtilisateur))
        return true;
    if (!FCollab.Interface)
        return false;
    const Ref<IInfosLogin> infos = FCollab.Informations ? FCollab.Informations->GetInfosLogin() : Ref<IInfosLogin>();
    const TypeMotDePasseChiffre actuel = infos ? infos->GetMotDePasse() : TypeMotDePasseChiffre();
    TypeMotDePasseChiffre nouveau;
    if (!FCollab.Interface->ModifierMotDePasseTemporaire(ANumeroUtilisateur, actuel, nouveau))
        return false;
    // The next re-login proves the password the user just chose, whether
    // or not the user base carries passwords.
    if (infos && !nouveau.FValeurChiffree.isEmpty())
        infos->SetMotDePasse(nouveau);
    return true;
}

void TGestionReponseLoginClientsOB::TraiterReponseLogin(bool, Integer, Byte AGenreUtilisateur, Cardinal, Cardinal, bool ARelogin,
                                                        TypeStatutConnexion, TypeStatutConnexion AStatutObtenu,
                                                        TypeResultatReponseLogin AResultat, const QString& AMessage)
{
    using R = TypeResultatReponseLogin;
    namespace RS = RS_GestionReponseLogin;
    const Ref<IInterfaceReponseLogin>& ihm = FCollab.Interface;
    const Cardinal utilisateur = FCollab.Utilisateur ? FCollab.Utilisateur->Lire().IdUtilisateur : 0;
    bool accepte = false;
    bool suspendre = false;
    bool abandonner = false;
    switch (AResultat) {
    case R::LoginOk:
        accepte = true;
        if (!ControlerMotDePasseTemporaire(AGenreUtilisateur, utilisateur)) {
            accepte = false;
            abandonner = true;
        }
        break;
    case R::LoginInconnu:
    case R::MotDePasseIncorrect:
    case R::DroitsInsuffisants:
        if (ihm)
            ihm->AfficherMessage(RS::SAccesImpossible, RS::SCausesPossibles, QString());
        suspendre = ReessaiAutomatique();
        break;
    case R::GroupeInconnu:
        if (ihm) {
            const QString login = FCollab.Base ? FCollab.Base->LoginUtilisateur(utilisateur) : QString();
            const QString serveur = FCollab.Base ? FCollab.Base->NomServeurDonnees() : QString();
            ihm->AfficherMessage(RS::SAccesImpossible, Format(RS::SGroupeInconnu, {login, serveur}),
                                 QStringLiteral("\r\n") + RS::SGroupeInconnuSuite.Texte());
        }
        suspendre = ReessaiAutomatique();
        break;
    case R::DemandeIncompatibleAvecGroupe:
        if (ihm)
            ihm->AfficherMessage(RS::SAccesImpossible, RS::SModeNonAutorise, QString());
        suspendre = true;
        break;
    case R::ConnexionRefusee:
        if (ihm) {
            ihm->MasquerDialogueIdentification();
            ihm->AfficherMessage(QString(), RS::SConnexionRefusee, QString());
        }
        abandonner = true;
        break;
    case R::ErreurCas:
        if (ihm)
            ihm->AfficherMessage(RS::SConnexionImpossible, AMessage, QString());
        suspendre = true;
        break;
    default:
        break;
    }

    if (ihm)
        ihm->TerminerReponse(utilisateur, AGenreUtilisateur, accepte, AResultat);
    if (accepte) {
        if (ihm)
            ihm->SetModeModification(AStatutObtenu == TypeStatutConnexion::AutoriseModif ||
                                     AStatutObtenu == TypeStatutConnexion::AutoriseModifRestreinte);
        if (FCollab.Machine)
            FCollab.Machine->PasserLogue(ARelogin ? 0 : 1);
    } else if (suspendre) {
        if (FCollab.Machine)
            FCollab.Machine->SuspendreConnexion();
    } else {
        if (ihm && ihm->ClientDonneesConnecte()) {
            ihm->FermerBaseAfficheeAvecConfirmation();
            ihm->FermerDialogueIdentification(false);
            try {
                if (GestionnairesLogin())
                    GestionnairesLogin()->Deloguer();
            } catch (const Exception&) {
                // The server or the link is gone: nothing left to log out of.
            }
            if (FCollab.Machine)
                FCollab.Machine->PasserConnexionPrete();
        }
        if (FCollab.Machine) {
            if (abandonner)
                FCollab.Machine->PasserDelogue();
            else
                FCollab.Machine->PasserConnexionPrete();
        }
    }
    if (ihm)
        ihm->ReactiverDialogueIdentification();
}
