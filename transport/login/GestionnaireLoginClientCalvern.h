#pragma once
// The challenge login: client and server prove to each other that they
// hold the same login and password with values enciphered under keys
// derived from them, and the server hands over the session key with which
// the connection is enciphered from then on. The password never travels.
//
//   client                                     server
//   mask (16 positions) under the login key  ->
//                                            <-  user values, challenge under
//                                                the login-and-password key
//   challenge hidden at the mask positions
//   among random bytes, + 16 random bytes,
//   under the login-and-password key         ->
//                                            <-  session key under that key
//   SeLoguer (requested status, token)       ->
//
// When the challenge does not decipher (wrong password, or a peer that is
// not the server), the answer goes under a key used once and forgotten:
// nothing in it can be tested against guessed passwords, and an honest
// server refuses it as it refuses a wrong password.
//
// Every path of a login ends with the login-answer event, failures
// included, so that whoever follows the connection always learns the end.

#include "transport/login/Challenge.h"
#include "transport/login/GestionnaireLogin.h"
#include "transport/login/ServicesLogin.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"

// The data connection as the login sees it.
struct TypeIdentsConnexionLogin
{
    Integer IdentConnexion = 0;
    Integer IdentConnexion2 = 0;
    Integer IdentConnexion3 = 0;
};

struct ILiaisonDonneesLogin : virtual IInterface
{
    CV_INTERFACE(ILiaisonDonneesLogin, IInterface, "{D41C7E08-2B95-4A63-8F1E-60A3C9B7D215}")
    // The number of the data link's communication, else of the first
    // link's, else 0, with the two further values of the connection.
    virtual TypeIdentsConnexionLogin IdentsConnexion() = 0;
    virtual void InstallerCleSession(Integer AIdentConnexion, const QString& ACle) = 0;
    // Tells the server, then enciphers what follows on that connection.
    virtual void ChiffrerEmission(Integer AIdentConnexion) = 0;
    virtual void ReinitialiserInfosFlux() = 0;
};

// Who is connected, as the login records it.
struct TypeConnexionUtilisateurLogin
{
    TypeIdentsConnexionLogin Idents;
    TypeStatutConnexion StatutDemande = TypeStatutConnexion::DemandeModif;
    TypeStatutConnexion StatutObtenu = TypeStatutConnexion::NonAutorise;
    Byte GenreUtilisateur = 0;
    Cardinal IdUtilisateur = 0;
    Cardinal IdEtendu = 0;
};

struct IUtilisateurConnecteLogin : virtual IInterface
{
    CV_INTERFACE(IUtilisateurConnecteLogin, IInterface, "{2F86B5A1-04DE-4C39-9B72-E1A5C3D08F64}")
    virtual void Enregistrer(const TypeConnexionUtilisateurLogin& AConnexion) = 0;
    virtual TypeConnexionUtilisateurLogin Lire() = 0;
    // No connection, DemandeModif asked, NonAutorise obtained, no user.
    virtual void Reinitialiser() = 0;
};

struct IChargeurBaseUtilisateursLogin : virtual IInterface
{
    CV_INTERFACE(IChargeurBaseUtilisateursLogin, IInterface, "{9C5A1E37-6D28-4B04-A3F9-7E0B2D64C813}")
    // Closes the current user base and makes an empty one.
    virtual void RecreerBaseVide() = 0;
    // Loads the base as the server's binary formatter wrote it.
    virtual void ChargerBase(const QByteArray& AOctets) = 0;
};

// The connection's state machine, asked to reconnect when the server asks
// for a new login.
struct IReconnexionLogin : virtual IInterface
{
    CV_INTERFACE(IReconnexionLogin, IInterface, "{5E27D8C4-A913-4F6B-8D05-C3B1F29E7A46}")
    virtual void Reconnecter() = 0;
};

struct TypeCollaborateursLogin
{
    Ref<ILiaisonDonneesLogin> Liaison;
    Ref<IMemorisationJetonLogin> Jeton;
    Ref<IUtilisateurConnecteLogin> Utilisateur;
    Ref<IChargeurBaseUtilisateursLogin> Base;
    // The user base given to the information copied for a re-login.
    Ref<IBaseUtilisateursLogin> BaseLogins;
    // Nil: the system's generator.
    Ref<ISourceAleatoire> Aleatoire;
    // Nil: the interlocutors published in the extension dictionary, with
    // the data link (4) as fallback.
    Ref<IFournisseurInterlocuteur> Interlocuteurs;
};

class TGestionnaireLoginClientCalvern : public TObjetInterfacable, public virtual IGestionnaireLoginClient
{
    CV_CLASSE(TGestionnaireLoginClientCalvern, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireLoginClientCalvern, IGestionnaireLoginClient, IGestionnaireLogin)

    explicit TGestionnaireLoginClientCalvern(const TypeCollaborateursLogin& ACollaborateurs, bool APartagerJeton = false);

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }
    void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples* AGestionnaire) override { FEvenements = AGestionnaire; }
    TypeResultatReponseLogin Loguer(const Ref<IInfosLogin>& AInfos) override;
    TypeResultatReponseLogin Reloguer(bool ADemandeServeur) override;
    void Deloguer() override;
    TypeResultatReponseLogin ChangerDeLogin(const Ref<IInfosLogin>& AInfos) override;
    void MemoriserInfosLoginService(const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                    const TypeMotDePasseChiffre& AMotDePasse) override;
    TGUID GetGUIDServiceLogin() override { return IServiceLoginCalvern::IID; }

    Ref<IInfosLoginCalvern> DernieresInfos() const { return FDernieresInfos; }
    Cardinal DernierUtilisateur() const { return FDernierUtilisateur; }

protected:
    TypeResultatReponseLogin Executer(const Ref<IInfosLoginCalvern>& AInfos, bool ARelogin);

private:
    struct TypeEchangeLogin
    {
        Integer IdentConnexion = 0;
        bool Identifie = false;
        Byte GenreUtilisateur = 0;
        Cardinal IdUtilisateur = 0;
        Cardinal IdEtendu = 0;
        TypeStatutConnexion StatutObtenu = TypeStatutConnexion::NonAutorise;
    };
    TypeResultatReponseLogin Echanger(const Ref<IInfosLoginCalvern>& AInfos, TypeEchangeLogin& AEchange);
    void ChargerBaseUtilisateurs();
    void FireReponseLogin(Integer AIdentConnexion, const Ref<IInfosLoginCalvern>& AInfos, bool ARelogin,
                          TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu, TypeResultatReponseLogin AResultat,
                          const QString& AMessage);
    Ref<IInterlocuteur> Interlocuteur(Integer AFonctions);
    template <class I>
    Ref<I> Service(Integer AFonctions);

    TypeCollaborateursLogin FCollab;
    bool FPartagerJeton;
    TGestionnaireInvocateursMultiples* FEvenements = nullptr;
    Ref<IInfosLoginCalvern> FDernieresInfos;
    Cardinal FDernierUtilisateur = 0;
};

// The product's manager: a re-login the server asks for only asks the
// state machine to reconnect, and the token is shared with the secondary
// servers.
class TGestionnaireLoginClientsOB : public TGestionnaireLoginClientCalvern
{
    CV_CLASSE(TGestionnaireLoginClientsOB, TGestionnaireLoginClientCalvern)

    TGestionnaireLoginClientsOB(const TypeCollaborateursLogin& ACollaborateurs, const Ref<IReconnexionLogin>& AReconnexion)
        : TGestionnaireLoginClientCalvern(ACollaborateurs, true), FReconnexion(AReconnexion)
    {
    }

    TypeResultatReponseLogin Reloguer(bool ADemandeServeur) override;

private:
    Ref<IReconnexionLogin> FReconnexion;
};
