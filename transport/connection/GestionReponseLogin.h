#pragma once
// The end of every login, re-login and change of login: the login-answer
// event turned into what the user sees (a message under its title) and
// what the connection does next (a request to the data connection's state
// machine). An accepted user of the user base whose password is marked
// temporary first chooses a new one; refusing cancels the login.
//
// The windows (the identification dialog, the message box, the
// temporary-password window) and the application's own steps are reached
// through interfaces, so that the toolkit side plugs them in.

#include "transport/connection/MachineEtats.h"

#include "transport/login/EvenementsLogin.h"

namespace RS_GestionReponseLogin {
CV_RESOURCESTRING(GestionReponseLogin, SAccesImpossible, "Accès à la base impossible !")
CV_RESOURCESTRING(GestionReponseLogin, SCausesPossibles,
                  "Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n- autorisations insuffisantes")
CV_RESOURCESTRING(GestionReponseLogin, SGroupeInconnu,
                  "L'utilisateur %s n'a été affecté a aucun profil d'utilisation pour le planning %s.")
CV_RESOURCESTRING(GestionReponseLogin, SGroupeInconnuSuite,
                  "Effectuez cette opération dans Serveur ORBALIS (Utilisateurs > Affectation des utilisateurs).")
CV_RESOURCESTRING(GestionReponseLogin, SModeNonAutorise, "Vous n'êtes pas autorisé à utiliser ce mode de connexion.")
CV_RESOURCESTRING(GestionReponseLogin, SConnexionRefusee, "Vous n'êtes pas autorisé à vous connecter !")
CV_RESOURCESTRING(GestionReponseLogin, SConnexionImpossible, "Connexion impossible")
CV_RESOURCESTRING(GestionReponseLogin, SChangerDePlanning, "Changer de planning")
} // namespace RS_GestionReponseLogin

struct IGestionReponseLogin : virtual IInterface
{
    CV_INTERFACE(IGestionReponseLogin, IInterface, "{2522D93A-E12C-46FE-935D-43C748058A82}")
    virtual void TraiterReponseLogin(bool AClient, Integer AIdentConnexion, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                     Cardinal AIdentEtendu, bool ARelogin, TypeStatutConnexion AStatutDemande,
                                     TypeStatutConnexion AStatutObtenu, TypeResultatReponseLogin AResultat,
                                     const QString& AMessage) = 0;
};

// What the answer reads of the user base.
struct IBaseUtilisateursReponseLogin : virtual IInterface
{
    CV_INTERFACE(IBaseUtilisateursReponseLogin, IInterface, "{C8D04E71-3A26-4B95-9F1E-2B7A60C5D318}")
    // False for a user not found.
    virtual bool MotDePasseTemporaire(Cardinal AUtilisateur) = 0;
    // The login in clear, to name the user in a message.
    virtual QString LoginUtilisateur(Cardinal AUtilisateur) = 0;
    // The name of this data server in the servers table; empty when absent.
    virtual QString NomServeurDonnees() = 0;
};

// The windows and the application's steps of the answer.
struct IInterfaceReponseLogin : virtual IInterface
{
    CV_INTERFACE(IInterfaceReponseLogin, IInterface, "{7B13F5C2-E064-4A8D-B2C9-91D4E6A03F57}")
    virtual void FermerDialogueIdentification(bool AChangerPlanning) = 0;
    virtual void MasquerDialogueIdentification() = 0;
    virtual void ReactiverDialogueIdentification() = 0;
    // ATexte followed by ASuite under ATitre.
    virtual void AfficherMessage(const QString& ATitre, const QString& ATexte, const QString& ASuite) = 0;
    // The temporary-password window, modal: true when the user chose a new
    // password (in ANouveau). AActuel may be unassigned (a base sent
    // without passwords): the window then leaves the "differs from the
    // current one" check to the server.
    virtual bool ModifierMotDePasseTemporaire(Cardinal AUtilisateur, const TypeMotDePasseChiffre& AActuel,
                                              TypeMotDePasseChiffre& ANouveau) = 0;
    // The login of an accepted user of the user base, to be remembered.
    virtual void TerminerReponse(Cardinal ANumeroUtilisateur, Byte AGenreUtilisateur, bool AAccepte,
                                 TypeResultatReponseLogin AResultat) = 0;
    virtual void SetModeModification(bool AModification) = 0;
    virtual bool ClientDonneesConnecte() = 0;
    virtual void FermerBaseAfficheeAvecConfirmation() = 0;
};

class TGestionReponseLogin : public TObjetInterfacable, public virtual IGestionReponseLogin
{
    CV_CLASSE(TGestionReponseLogin, TObjetInterfacable)
    CV_INTERFACES(TGestionReponseLogin, IGestionReponseLogin)

    // Subscribes to the login-answer event of the registry.
    explicit TGestionReponseLogin(const Ref<IManagerGestionnairesLoginClient>& AGestionnairesLogin);
    ~TGestionReponseLogin() override;

protected:
    void SurReponseLogin(bool AClient, Integer AIdentConnexion, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                         Cardinal AIdentEtendu, bool ARelogin, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                         TypeResultatReponseLogin AResultat, const QString& AMessage);
    const Ref<IManagerGestionnairesLoginClient>& GestionnairesLogin() const { return FGestionnairesLogin; }

private:
    Ref<IManagerGestionnairesLoginClient> FGestionnairesLogin;
};

struct TypeCollaborateursReponseLogin
{
    Ref<IManagerGestionnairesLoginClient> GestionnairesLogin;
    Ref<IUtilisateurConnecteLogin> Utilisateur;
    Ref<IMachineEtatsSimpleClientsDonnees> Machine;
    Ref<IInformationsMachineAEtats> Informations;
    Ref<IBaseUtilisateursReponseLogin> Base;
    Ref<IInterfaceReponseLogin> Interface;
};

class TGestionReponseLoginClientsOB : public TGestionReponseLogin
{
    CV_CLASSE(TGestionReponseLoginClientsOB, TGestionReponseLogin)

    explicit TGestionReponseLoginClientsOB(const TypeCollaborateursReponseLogin& ACollaborateurs);

    void TraiterReponseLogin(bool AClient, Integer AIdentConnexion, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                             Cardinal AIdentEtendu, bool ARelogin, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                             TypeResultatReponseLogin AResultat, const QString& AMessage) override;

private:
    // True when the login may go on.
    bool ControlerMotDePasseTemporaire(Byte AGenreUtilisateur, Cardinal ANumeroUtilisateur);
    bool ReessaiAutomatique();

    TypeCollaborateursReponseLogin FCollab;
};
