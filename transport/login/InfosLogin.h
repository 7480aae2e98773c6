#pragma once
// What a login is about: what is asked (mode, method, requested status,
// token request), with which credentials, and, once the server answered,
// who the user is. The kind of the object (challenge or CAS) chooses the
// login manager.
//
// The challenge information keeps the login and password of the logged
// user current while the user base changes them during the session, so
// that a later re-login proves the current credentials. A password is
// taken from the user base only when the base carries one: a base sent
// without passwords never replaces the typed password by a value never
// assigned.

#include "transport/login/TypesLogin.h"

#include "platform/ContexteSecuriteTLS.h"

#include "core/object/ObjetInterfacable.h"

#include <QList>
#include <QString>

struct IInfosLogin : virtual IInterface
{
    CV_INTERFACE(IInfosLogin, IInterface, "{205A16A1-158F-42CA-95FC-B45E72DAD9EE}")
    virtual QString GetGUIDService() = 0;
    virtual void SetGUIDService(const QString& AValeur) = 0;
    virtual TypeModeDeLogin GetModeLogin() = 0;
    virtual void SetModeLogin(TypeModeDeLogin AValeur) = 0;
    virtual TypeMethodeDeLogin GetMethodeLogin() = 0;
    virtual void SetMethodeLogin(TypeMethodeDeLogin AValeur) = 0;
    virtual TypeStatutConnexion GetStatutDemande() = 0;
    virtual void SetStatutDemande(TypeStatutConnexion AValeur) = 0;
    virtual TypeDemandeJeton GetDemandeJeton() = 0;
    virtual void SetDemandeJeton(TypeDemandeJeton AValeur) = 0;
    virtual TypeLoginChiffre GetLogin() = 0;
    virtual void SetLogin(const TypeLoginChiffre& AValeur) = 0;
    virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
    virtual void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) = 0;
};

struct IInfosLoginCalvern : virtual IInfosLogin
{
    CV_INTERFACE(IInfosLoginCalvern, IInfosLogin, "{9BF929FC-D9EC-48C1-8530-E370E162E9E9}")
    virtual TypeGenreUtilisateurAutorise GetGenreUtilisateurAutorise() = 0;
    virtual Byte GetGenreUtilisateur() = 0;
    virtual Cardinal GetIdUtilisateur() = 0;
    virtual Cardinal GetIdEtendu() = 0;
    virtual void SetIdentite(Byte AGenreUtilisateur, Cardinal AIdUtilisateur, Cardinal AIdEtendu) = 0;
};

struct IInfosLoginCas : virtual IInfosLogin
{
    CV_INTERFACE(IInfosLoginCas, IInfosLogin, "{B03DA420-2DC8-4B52-AE04-06EB2F0518B5}")
    virtual Ref<IInfoIdentificationTLS> GetInfoIdentificationTLS() = 0;
    virtual TypeLoginChiffre GetTicketCAS() = 0;
    virtual QString GetIdentifiantCAS() = 0;
    virtual void SetIdentifiantCAS(const QString& AValeur) = 0;
};

// ---------------------------------------------------------------------------
// What the information objects need of the user base: its users' logins
// and passwords and the notifications of its users table.

// The kind of notification sent after articles were modified.
inline constexpr Integer cNotifApresModification = 4;

struct TypeUtilisateurLogin
{
    Cardinal Ident = 0;
    TypeLoginChiffre LoginUtilisateur;
    // Never assigned when the base was sent without passwords.
    TypeMotDePasseChiffre MotDePasse;
};

struct IAbonneUtilisateursLogin : virtual IInterface
{
    CV_INTERFACE(IAbonneUtilisateursLogin, IInterface, "{3E5F0C21-8B7A-4D6E-9C14-72A0B5D3E981}")
    // AGenre: the kind of the table's notification; AArticles: the user
    // articles it concerns.
    virtual void SurNotificationUtilisateurs(Integer AGenre, const QList<Cardinal>& AArticles) = 0;
};

struct IBaseUtilisateursLogin : virtual IInterface
{
    CV_INTERFACE(IBaseUtilisateursLogin, IInterface, "{A7C2D94E-5F13-4B08-8E6A-0D9F31C4B527}")
    // False when the article is no user of the current base.
    virtual bool LireUtilisateur(Cardinal AArticle, TypeUtilisateurLogin& AUtilisateur) = 0;
    // The subscription outlives a replaced base: the manager carries it to
    // every base it creates.
    virtual void AbonnerUtilisateurs(const Ref<IAbonneUtilisateursLogin>& AAbonne) = 0;
    virtual void DesabonnerUtilisateurs(const Ref<IAbonneUtilisateursLogin>& AAbonne) = 0;
};

// ---------------------------------------------------------------------------

class TInfosLogin : public TObjetInterfacable, public virtual IInfosLogin
{
    CV_CLASSE(TInfosLogin, TObjetInterfacable)
    CV_INTERFACES(TInfosLogin, IInfosLogin)

    TInfosLogin(const QString& AGUIDService, TypeModeDeLogin AModeLogin, TypeMethodeDeLogin AMethodeLogin,
                TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemanderJeton);

    QString GetGUIDService() override { return FGUIDService; }
    void SetGUIDService(const QString& AValeur) override { FGUIDService = AValeur; }
    TypeModeDeLogin GetModeLogin() override { return FModeLogin; }
    void SetModeLogin(TypeModeDeLogin AValeur) override { FModeLogin = AValeur; }
    TypeMethodeDeLogin GetMethodeLogin() override { return FMethodeLogin; }
    void SetMethodeLogin(TypeMethodeDeLogin AValeur) override { FMethodeLogin = AValeur; }
    TypeStatutConnexion GetStatutDemande() override { return FStatutDemande; }
    void SetStatutDemande(TypeStatutConnexion AValeur) override { FStatutDemande = AValeur; }
    TypeDemandeJeton GetDemandeJeton() override { return FDemandeJeton; }
    void SetDemandeJeton(TypeDemandeJeton AValeur) override { FDemandeJeton = AValeur; }

private:
    QString FGUIDService;
    TypeModeDeLogin FModeLogin;
    TypeMethodeDeLogin FMethodeLogin;
    TypeStatutConnexion FStatutDemande;
    TypeDemandeJeton FDemandeJeton;
};

class TInfosLoginCalvern : public TInfosLogin, public virtual IInfosLoginCalvern
{
    CV_CLASSE(TInfosLoginCalvern, TInfosLogin)
    CV_INTERFACES(TInfosLoginCalvern, IInfosLoginCalvern, IInfosLogin)

    // ABase may be nil: without it, or with the method ML_ServiceAuto, the
    // object never changes its login and password by itself.
    TInfosLoginCalvern(const QString& AGUIDService, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                       TypeModeDeLogin AModeLogin, TypeMethodeDeLogin AMethodeLogin, TypeStatutConnexion AStatutDemande,
                       TypeDemandeJeton ADemanderJeton, const Ref<IBaseUtilisateursLogin>& ABase);
    // A copy of every field, for a re-login.
    TInfosLoginCalvern(const Ref<IInfosLoginCalvern>& AInfos, const Ref<IBaseUtilisateursLogin>& ABase);
    ~TInfosLoginCalvern() override;

    TypeLoginChiffre GetLogin() override { return FLogin; }
    void SetLogin(const TypeLoginChiffre& AValeur) override { FLogin = AValeur; }
    TypeMotDePasseChiffre GetMotDePasse() override { return FMotDePasse; }
    void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) override { FMotDePasse = AValeur; }

    TypeGenreUtilisateurAutorise GetGenreUtilisateurAutorise() override { return FGenreUtilisateurAutorise; }
    Byte GetGenreUtilisateur() override { return FGenreUtilisateur; }
    Cardinal GetIdUtilisateur() override { return FIdUtilisateur; }
    Cardinal GetIdEtendu() override { return FIdEtendu; }
    void SetIdentite(Byte AGenreUtilisateur, Cardinal AIdUtilisateur, Cardinal AIdEtendu) override;

    // From the subscriber: the users of these articles changed.
    void UtilisateursModifies(const QList<Cardinal>& AArticles);

private:
    void Abonner(const Ref<IBaseUtilisateursLogin>& ABase);

    TypeLoginChiffre FLogin;
    TypeMotDePasseChiffre FMotDePasse;
    TypeGenreUtilisateurAutorise FGenreUtilisateurAutorise = TypeGenreUtilisateurAutorise::GUA_Tous;
    Byte FGenreUtilisateur = 0;
    Cardinal FIdUtilisateur = 0;
    Cardinal FIdEtendu = 0;
    Ref<IBaseUtilisateursLogin> FBase;
    Ref<IAbonneUtilisateursLogin> FAbonne;
};

class TInfosLoginCas : public TInfosLogin, public virtual IInfosLoginCas
{
    CV_CLASSE(TInfosLoginCas, TInfosLogin)
    CV_INTERFACES(TInfosLoginCas, IInfosLoginCas, IInfosLogin)

    TInfosLoginCas(const TypeLoginChiffre& ATicket, TypeModeDeLogin AModeLogin, TypeStatutConnexion AStatutDemande,
                   TypeDemandeJeton ADemanderJeton, const Ref<IInfoIdentificationTLS>& AInfoIdentificationTLS);
    explicit TInfosLoginCas(const Ref<IInfosLoginCas>& AInfos);

    // No login nor password: the ticket stands for them.
    TypeLoginChiffre GetLogin() override { return {}; }
    void SetLogin(const TypeLoginChiffre&) override {}
    TypeMotDePasseChiffre GetMotDePasse() override { return {}; }
    void SetMotDePasse(const TypeMotDePasseChiffre&) override {}

    Ref<IInfoIdentificationTLS> GetInfoIdentificationTLS() override { return FInfoIdentificationTLS; }
    TypeLoginChiffre GetTicketCAS() override { return FTicket; }
    QString GetIdentifiantCAS() override { return FIdentifiantCAS; }
    void SetIdentifiantCAS(const QString& AValeur) override { FIdentifiantCAS = AValeur; }

private:
    TypeLoginChiffre FTicket;
    Ref<IInfoIdentificationTLS> FInfoIdentificationTLS;
    QString FIdentifiantCAS;
};
