#pragma once
// The login managers' side: what every login method answers (login,
// re-login, logout, change of login, service logins), the registry that
// routes each login to the manager of its information's kind, and the
// memory of the last login token.

#include "transport/login/InfosLogin.h"
#include "transport/login/TypesLogin.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "compat/rtl/Guid.h"

#include <QList>
#include <utility>

namespace RS_ManagerGestionnairesLogin {
CV_RESOURCESTRING(ManagerGestionnairesLogin, SPasDeGestionnaire, "Pas de gestionnaire login pour \"%s\"")
CV_RESOURCESTRING(ManagerGestionnairesLogin, SGestionnaireEnDouble, "Un gestionnaire login est déjà enregistré pour %s")
CV_RESOURCESTRING(ManagerGestionnairesLogin, SAucunLoginEnCours, "Aucun login n'a été effectué")
} // namespace RS_ManagerGestionnairesLogin

class ELoginClient : public Exception
{
    CV_EXCEPTION(ELoginClient, Exception)
};

struct IGestionnaireLogin : virtual IInterface
{
    CV_INTERFACE(IGestionnaireLogin, IInterface, "{0CFF2333-141F-46F8-A7CA-EB303A42ED4F}")
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
};

struct IGestionnaireLoginClient : virtual IGestionnaireLogin
{
    CV_INTERFACE(IGestionnaireLoginClient, IGestionnaireLogin, "{7A80BA53-1CEB-45BE-B8DB-EB199D9126A9}")
    virtual void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples* AGestionnaire) = 0;
    virtual TypeResultatReponseLogin Loguer(const Ref<IInfosLogin>& AInfos) = 0;
    virtual TypeResultatReponseLogin Reloguer(bool ADemandeServeur) = 0;
    virtual void Deloguer() = 0;
    virtual TypeResultatReponseLogin ChangerDeLogin(const Ref<IInfosLogin>& AInfos) = 0;
    virtual void MemoriserInfosLoginService(const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                            const TypeMotDePasseChiffre& AMotDePasse) = 0;
    virtual TGUID GetGUIDServiceLogin() = 0;
};

struct IManagerGestionnairesLoginClient : virtual IGestionnaireLoginClient
{
    CV_INTERFACE(IManagerGestionnairesLoginClient, IGestionnaireLoginClient, "{FEC9EDAE-4A0E-4225-8832-9454670BB96C}")
    virtual TGestionnaireInvocateursMultiples* GetEvenements() = 0;
    virtual void AjouterGestionnaire(const TGUID& AGUID, const Ref<IGestionnaireLoginClient>& AGestionnaire) = 0;
};

struct IMemorisationJetonLogin : virtual IInterface
{
    CV_INTERFACE(IMemorisationJetonLogin, IInterface, "{690DE134-E4B5-423C-9150-6E3A5312E08A}")
    virtual void SetJeton(Cardinal AJeton) = 0;
    virtual Cardinal GetJeton() = 0;
};

class TMemorisationJetonLogin : public TObjetInterfacable, public virtual IMemorisationJetonLogin
{
    CV_CLASSE(TMemorisationJetonLogin, TObjetInterfacable)
    CV_INTERFACES(TMemorisationJetonLogin, IMemorisationJetonLogin)

    TMemorisationJetonLogin() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void SetJeton(Cardinal AJeton) override { FJeton = AJeton; }
    Cardinal GetJeton() override { return FJeton; }

private:
    Cardinal FJeton = 0;
};

// Routes each login to the manager registered under an interface that the
// information object supports, and what follows (re-login, logout, change
// of login) to the manager of the last login. Owns the events manager of
// every login event.
class TManagerGestionnairesLoginClient : public TObjetInterfacable, public virtual IManagerGestionnairesLoginClient
{
    CV_CLASSE(TManagerGestionnairesLoginClient, TObjetInterfacable)
    CV_INTERFACES(TManagerGestionnairesLoginClient, IManagerGestionnairesLoginClient, IGestionnaireLoginClient, IGestionnaireLogin)

    TManagerGestionnairesLoginClient();
    ~TManagerGestionnairesLoginClient() override;

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return FEvenements; }
    void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples*) override {}
    TypeResultatReponseLogin Loguer(const Ref<IInfosLogin>& AInfos) override;
    TypeResultatReponseLogin Reloguer(bool ADemandeServeur) override;
    void Deloguer() override;
    TypeResultatReponseLogin ChangerDeLogin(const Ref<IInfosLogin>& AInfos) override;
    void MemoriserInfosLoginService(const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                    const TypeMotDePasseChiffre& AMotDePasse) override;
    TGUID GetGUIDServiceLogin() override { return TGUID::Vide(); }
    TGestionnaireInvocateursMultiples* GetEvenements() override { return FEvenements; }
    void AjouterGestionnaire(const TGUID& AGUID, const Ref<IGestionnaireLoginClient>& AGestionnaire) override;

    Ref<IGestionnaireLoginClient> GestionnaireCourant() const { return FCourant; }

private:
    Ref<IGestionnaireLoginClient> Courant() const;

    QList<std::pair<TGUID, Ref<IGestionnaireLoginClient>>> FGestionnaires;
    TGestionnaireInvocateursMultiples* FEvenements;
    Ref<IGestionnaireLoginClient> FCourant;
};

// The events manager of the registry registered in the extension
// dictionary; nil when none is.
TGestionnaireInvocateursMultiples* EvenementsLoginRecenses();
