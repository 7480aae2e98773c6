#pragma once
// The stand-in server's side of the challenge login, over the user base it
// serves. Identification finds the user whose login key deciphers the
// client's mask; the challenge goes under that user's login-and-password
// key; the answer is checked at the mask's positions; the session key is a
// random text. The status granted follows the user's level on this data
// server (docs/login.md).
//
// What the exchange still reveals to whoever tries logins: whether a login
// is known (the user number answered) and, for a known login, its
// challenge under that user's key, which can be tested offline against
// guessed passwords. An unknown login gets a decoy challenge of the same
// size and ends as a wrong password does; failures are counted per
// connection and per login, and past the limits the connection is refused.
//
// The per-connection state is keyed by the connection number the client
// gives, as the remote calls carry no other identity of their caller.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "transport/login/Challenge.h"
#include "transport/login/CommandesLogin.h"
#include "transport/login/ServicesLogin.h"

#include "transport/invocation/ProxiesServices.h"

#include <QHash>

// A user as the login reads it.
struct TypeUtilisateurServeurLogin
{
    Cardinal Ident = 0;
    Byte Genre = 0;
    Cardinal IdEtendu = 0;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
};

// A user's level on this data server.
struct TypeNiveauServeurLogin
{
    bool Superviseur = false;
    // False: the user belongs to no group of this server.
    bool AvecGroupe = false;
    TypeGenreAutorisation Autorisation = TypeGenreAutorisation::GA_Consult;
};

// What the login needs of the networked user base.
struct IBaseUtilisateursServeurLogin : virtual IInterface
{
    CV_INTERFACE(IBaseUtilisateursServeurLogin, IInterface, "{E3A95C17-0B6D-4F28-9C41-5D7E82A1B60F}")
    virtual QList<Cardinal> Utilisateurs() = 0;
    virtual bool LireUtilisateur(Cardinal AIdent, TypeUtilisateurServeurLogin& AUtilisateur) = 0;
    virtual TypeNiveauServeurLogin Niveau(Cardinal AIdent) = 0;
    // The kinds of client (login modes) this server serves.
    virtual bool ModeLoginAutorise(TypeModeDeLogin AMode) = 0;
    // The user base as clients receive it (binary formatter).
    virtual QByteArray OctetsBase() = 0;
};

// Where the server installs a session key on its side of a connection.
struct ILiaisonServeurLogin : virtual IInterface
{
    CV_INTERFACE(ILiaisonServeurLogin, IInterface, "{4F0D2B96-7E13-4A5C-8B27-C96E1F30A584}")
    virtual void InstallerCleSession(Integer AIdentConnexion, const QString& ACle) = 0;
};

// The tokens handed out by SeLoguer.
class TGestionJetonsLoginServeur : public TObjetInterfacable, public virtual IGestionJetonsLogin
{
    CV_CLASSE(TGestionJetonsLoginServeur, TObjetInterfacable)
    CV_INTERFACES(TGestionJetonsLoginServeur, IGestionJetonsLogin)

    explicit TGestionJetonsLoginServeur(const Ref<ISourceAleatoire>& AAleatoire);

    struct TypeJeton
    {
        Integer IdentConnexion = 0;
        Cardinal IdUtilisateur = 0;
        TypeStatutConnexion Statut = TypeStatutConnexion::NonAutorise;
    };

    // A new token, never 0, for a session.
    Cardinal Emettre(const TypeJeton& AJeton);
    bool Lire(Cardinal AJeton, TypeJeton& AValeur) const;
    void Retirer(Cardinal AJeton) { FJetons.remove(AJeton); }
    void EnregistrerJeton(const TGUID& AIdInterlocuteurSource, Integer AReserve, Integer AIdentConnexion, Integer AIdentConnexionParent,
                          Byte AGenreUtilisateur, Cardinal AIdUtilisateur, Cardinal AIdEtendu, TypeStatutConnexion AStatutDemande,
                          TypeStatutConnexion AStatut, Cardinal AJeton) override;

private:
    Ref<ISourceAleatoire> FAleatoire;
    QHash<Cardinal, TypeJeton> FJetons;
};

class TServiceLoginServeur : public TServiceInvocable,
                             public virtual IServiceLoginCalvern,
                             public virtual IServiceRecupBaseUtilisateurs,
                             public virtual IManagerServiceLogin,
                             public virtual IServiceLoginClientsServeursSecondaires
{
    CV_CLASSE(TServiceLoginServeur, TServiceInvocable)
    CV_INTERFACES(TServiceLoginServeur, IServiceLoginCalvern, IServiceLogin, IServiceRecupBaseUtilisateurs, IManagerServiceLogin,
                  IServiceLoginClientsServeursSecondaires)

    // Publishes itself into AListeProxies. ALiaison and AAleatoire may be
    // nil (no key installed; the system's generator).
    TServiceLoginServeur(TListeProxiesServicesInvocables* AListeProxies, const Ref<IBaseUtilisateursServeurLogin>& ABase,
                         const Ref<ILiaisonServeurLogin>& ALiaison = nullptr, const Ref<ISourceAleatoire>& AAleatoire = nullptr);

    // Failed authentications allowed before the connection, or the login,
    // is refused.
    Integer MaxEchecsParConnexion = 5;
    Integer MaxEchecsParLogin = 10;

    TypeResultatReponseLogin SeLoguer(Integer AIdentConnexion, TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemanderJeton,
                                      Sortie<TypeStatutConnexion> AStatutObtenu, Sortie<Cardinal> AJetonObtenu) override;
    void SeDeloguer(Integer AIdentConnexion) override;
    TypeResultatReponseLogin DemanderIdentification(Integer AIdentConnexion, TypeModeDeLogin AModeLogin, TypeMethodeDeLogin AMethodeLogin,
                                                    const QString& AGUIDService, const QByteArray& AMasqueChiffre,
                                                    Sortie<Byte> AGenreUtilisateur, Sortie<Cardinal> AIdUtilisateur,
                                                    Sortie<Cardinal> AIdEtendu, Sortie<Cardinal> AModeComparaisonMdP,
                                                    Sortie<QByteArray> AChallengeChiffre) override;
    TypeResultatReponseLogin DemanderAuthentification(Integer AIdentConnexion, QByteArray& aChallengesChiffres,
                                                      Sortie<QByteArray> ACleSessionChiffree) override;
    void GetJetonLogin(const TGUID& AIdInterlocuteurSource, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut,
                       Byte AGenreUtilisateur, Cardinal AIdent, Cardinal AIdentEtendu, Cardinal& AJetonLogin) override;
    TypeResultatReponseLogin ChangerDeLogin(Integer AIdentConnexion, TypeGenreUtilisateurAutorise AGenreUtilisateurAutorise,
                                            Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AIdentEtendu,
                                            const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                            Cardinal& AJetonLogin) override;
    void MemoriserInfosLoginService(Integer AIdentConnexion, const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                    const TypeMotDePasseChiffre& AMotDePasse) override;
    QByteArray RecupererBaseUtilisateurs() override;
    QByteArray RecupererFichierProfils(Sortie<QString> ANomFichier) override;
    TConfigurationGestionnaireLogin* VerifierCas() override { return nullptr; }
    void GetJetonLoginClient(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AIdentUtilisateurEtendu,
                             TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut, Cardinal& AJetonLogin) override;
    void PartagerJetonLogin(const TGUID& ANouvelIdInterlocuteurSource, Cardinal AJetonLogin) override;

    // What the server holds of a connection.
    struct TypeConnexionLogin
    {
        TypeModeDeLogin Mode = TypeModeDeLogin::ML_ModeAdministratif;
        // 0: no known login (or a decoy).
        Cardinal Utilisateur = 0;
        bool Identifie = false;
        bool Authentifie = false;
        TypeMasqueCryptage Masque{};
        TypeChallenge Challenge{};
        QString CleSession;
        TypeStatutConnexion Statut = TypeStatutConnexion::NonAutorise;
        Cardinal Jeton = 0;
        Integer Echecs = 0;
        bool Refusee = false;
    };
    // Nil when the server knows nothing of the connection.
    const TypeConnexionLogin* Connexion(Integer AIdentConnexion) const;
    TGestionJetonsLoginServeur* Jetons() const;

    // The status granted for a level and a request, or the refusal.
    static TypeResultatReponseLogin StatutAccorde(const TypeNiveauServeurLogin& ANiveau, TypeStatutConnexion AStatutDemande,
                                                  TypeStatutConnexion& AStatutObtenu);

protected:
    void DeclarerEtPublier() override;

private:
    TypeConnexionLogin& ConnexionAModifier(Integer AIdentConnexion);
    // Counts a failure; true when the connection is now refused.
    bool NoterEchec(TypeConnexionLogin& AConnexion);

    Ref<IBaseUtilisateursServeurLogin> FBase;
    Ref<ILiaisonServeurLogin> FLiaison;
    Ref<ISourceAleatoire> FAleatoire;
    Ref<IGestionJetonsLogin> FJetons;
    QHash<Integer, TypeConnexionLogin> FConnexions;
    QHash<Cardinal, Integer> FEchecsParLogin;
};
