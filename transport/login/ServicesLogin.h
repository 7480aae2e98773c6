#pragma once
// The remote login services as client and server declare them. Operations
// travel by their position (those of the parent interface first), and the
// parameter names and directions below are those the peer expects: the
// lists are part of the protocol.

#include "transport/login/ConfigurationGestionnaireLogin.h"
#include "transport/login/TypesLogin.h"

#include "transport/invocation/Relais.h"

#include <QByteArray>

struct IServiceLogin : virtual IInterface
{
    CV_INTERFACE(IServiceLogin, IInterface, "{82D25531-3368-4C83-93D3-3B3A75FCCCAE}")
    virtual TypeResultatReponseLogin SeLoguer(Integer AIdentConnexion, TypeStatutConnexion AStatutDemande,
                                              TypeDemandeJeton ADemanderJeton, Sortie<TypeStatutConnexion> AStatutObtenu,
                                              Sortie<Cardinal> AJetonObtenu) = 0;
    virtual void SeDeloguer(Integer AIdentConnexion) = 0;
};
CV_OPERATIONS(IServiceLogin,
              CV_OP(SeLoguer, "AIdentConnexion", "AStatutDemande", "ADemanderJeton", "AStatutObtenu", "AJetonObtenu"),
              CV_OP(SeDeloguer, "AIdentConnexion"))

struct IServiceLoginCalvern : virtual IServiceLogin
{
    CV_INTERFACE(IServiceLoginCalvern, IServiceLogin, "{0C436F3D-AB07-40AD-BF9D-A761E6765F11}")
    virtual TypeResultatReponseLogin DemanderIdentification(Integer AIdentConnexion, TypeModeDeLogin AModeLogin,
                                                            TypeMethodeDeLogin AMethodeLogin, const QString& AGUIDService,
                                                            const QByteArray& AMasqueChiffre, Sortie<Byte> AGenreUtilisateur,
                                                            Sortie<Cardinal> AIdUtilisateur, Sortie<Cardinal> AIdEtendu,
                                                            Sortie<Cardinal> AModeComparaisonMdP,
                                                            Sortie<QByteArray> AChallengeChiffre) = 0;
    virtual TypeResultatReponseLogin DemanderAuthentification(Integer AIdentConnexion, QByteArray& aChallengesChiffres,
                                                              Sortie<QByteArray> ACleSessionChiffree) = 0;
    virtual void GetJetonLogin(const TGUID& AIdInterlocuteurSource, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut,
                               Byte AGenreUtilisateur, Cardinal AIdent, Cardinal AIdentEtendu, Cardinal& AJetonLogin) = 0;
    virtual TypeResultatReponseLogin ChangerDeLogin(Integer AIdentConnexion, TypeGenreUtilisateurAutorise AGenreUtilisateurAutorise,
                                                    Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AIdentEtendu,
                                                    const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                                    Cardinal& AJetonLogin) = 0;
    virtual void MemoriserInfosLoginService(Integer AIdentConnexion, const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                            const TypeMotDePasseChiffre& AMotDePasse) = 0;
};
CV_OPERATIONS(IServiceLoginCalvern,
              CV_OP(DemanderIdentification, "AIdentConnexion", "AModeLogin", "AMethodeLogin", "AGUIDService", "AMasqueChiffre",
                    "AGenreUtilisateur", "AIdUtilisateur", "AIdEtendu", "AModeComparaisonMdP", "AChallengeChiffre"),
              CV_OP(DemanderAuthentification, "AIdentConnexion", "aChallengesChiffres", "ACleSessionChiffree"),
              CV_OP(GetJetonLogin, "AIdInterlocuteurSource", "AStatutDemande", "AStatut", "AGenreUtilisateur", "AIdent",
                    "AIdentEtendu", "AJetonLogin"),
              CV_OP(ChangerDeLogin, "AIdentConnexion", "AGenreUtilisateurAutorise", "AGenreUtilisateur", "AIdentUtilisateur",
                    "AIdentEtendu", "ALogin", "AMotDePasse", "AJetonLogin"),
              CV_OP(MemoriserInfosLoginService, "AIdentConnexion", "AIdentService", "ALogin", "AMotDePasse"))

struct IServiceLoginCAS : virtual IServiceLogin
{
    CV_INTERFACE(IServiceLoginCAS, IServiceLogin, "{F39E0878-9651-4D37-821C-3892A1837CAC}")
    virtual QByteArray EchangeTLS(const QByteArray& ADonnees, Cardinal& AIdUsage) = 0;
    virtual void VerifierTicketCAS(Integer AIdentConnexion, Cardinal AIdUsage, TypeModeDeLogin AModeLogin) = 0;
    virtual void ValiderTicketCasPourVerificationUtilisateur(Integer AIdentConnexion, TypeModeDeLogin AModeLogin,
                                                             const TypeLoginChiffre& ATicketCas) = 0;
    virtual TypeResultatReponseLogin VerifierIdentifiantCAS(Integer AIdentConnexion, TypeModeDeLogin AModeLogin,
                                                            const QByteArray& AMasqueChiffre, Sortie<Byte> AGenreUtilisateur,
                                                            Sortie<Cardinal> AIdUtilisateur, Sortie<Cardinal> AIdEtendu,
                                                            Sortie<QByteArray> ACleSessionChiffree) = 0;
};
CV_OPERATIONS(IServiceLoginCAS, CV_OP(EchangeTLS, "ADonnees", "AIdUsage"),
              CV_OP(VerifierTicketCAS, "AIdentConnexion", "AIdUsage", "AModeLogin"),
              CV_OP(ValiderTicketCasPourVerificationUtilisateur, "AIdentConnexion", "AModeLogin", "ATicketCas"),
              CV_OP(VerifierIdentifiantCAS, "AIdentConnexion", "AModeLogin", "AMasqueChiffre", "AGenreUtilisateur",
                    "AIdUtilisateur", "AIdEtendu", "ACleSessionChiffree"))

struct INotifCSLoginCas : virtual IInterface
{
    CV_INTERFACE(INotifCSLoginCas, IInterface, "{5B431CE1-283E-43A4-B7DD-B1D7BBA827CB}")
    virtual void SurReussite(Integer AIdentConnexion, TypeResultatReponseLogin AResultat, Byte AGenreUtilisateur,
                             Cardinal AIdUtilisateur, Cardinal AIdEtendu, const QByteArray& ACleSessionChiffree) = 0;
    virtual void SurErreur(Integer AIdentConnexion, const QString& AMessage) = 0;
};
CV_OPERATIONS(INotifCSLoginCas,
              CV_OP(SurReussite, "AIdentConnexion", "AResultat", "AGenreUtilisateur", "AIdUtilisateur", "AIdEtendu",
                    "ACleSessionChiffree"),
              CV_OP(SurErreur, "AIdentConnexion", "AMessage"))

struct IManagerServiceLogin : virtual IInterface
{
    CV_INTERFACE(IManagerServiceLogin, IInterface, "{9DDF9EBD-7690-479B-915F-FCB3F3BE1DA4}")
    // Nil when the server offers no other login than the challenge; the
    // caller owns what it receives.
    virtual TConfigurationGestionnaireLogin* VerifierCas() = 0;
};
CV_OPERATIONS(IManagerServiceLogin, CV_OP(VerifierCas))

struct IServiceRecupBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IServiceRecupBaseUtilisateurs, IInterface, "{36EB0F29-70FF-42FF-953B-CBBAC0981170}")
    virtual QByteArray RecupererBaseUtilisateurs() = 0;
    virtual QByteArray RecupererFichierProfils(Sortie<QString> ANomFichier) = 0;
};
CV_OPERATIONS(IServiceRecupBaseUtilisateurs, CV_OP(RecupererBaseUtilisateurs), CV_OP(RecupererFichierProfils, "ANomFichier"))

struct IServiceLoginClientsServeursSecondaires : virtual IInterface
{
    CV_INTERFACE(IServiceLoginClientsServeursSecondaires, IInterface, "{6C243461-FF71-44ED-90D1-83B05A89994E}")
    virtual void GetJetonLoginClient(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AIdentUtilisateurEtendu,
                                     TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut, Cardinal& AJetonLogin) = 0;
    virtual void PartagerJetonLogin(const TGUID& ANouvelIdInterlocuteurSource, Cardinal AJetonLogin) = 0;
};
CV_OPERATIONS(IServiceLoginClientsServeursSecondaires,
              CV_OP(GetJetonLoginClient, "AGenreUtilisateur", "AIdentUtilisateur", "AIdentUtilisateurEtendu", "AStatutDemande",
                    "AStatut", "AJetonLogin"),
              CV_OP(PartagerJetonLogin, "ANouvelIdInterlocuteurSource", "AJetonLogin"))

CV_RELAIS(IServiceLogin)
    CV_RELAYER(SeLoguer, 5)
    CV_RELAYER(SeDeloguer, 1)
CV_FIN_RELAIS

CV_RELAIS(IServiceLoginCalvern)
    CV_RELAYER(SeLoguer, 5)
    CV_RELAYER(SeDeloguer, 1)
    CV_RELAYER(DemanderIdentification, 10)
    CV_RELAYER(DemanderAuthentification, 3)
    CV_RELAYER(GetJetonLogin, 7)
    CV_RELAYER(ChangerDeLogin, 8)
    CV_RELAYER(MemoriserInfosLoginService, 4)
CV_FIN_RELAIS

CV_RELAIS(IServiceLoginCAS)
    CV_RELAYER(SeLoguer, 5)
    CV_RELAYER(SeDeloguer, 1)
    CV_RELAYER(EchangeTLS, 2)
    CV_RELAYER(VerifierTicketCAS, 3)
    CV_RELAYER(ValiderTicketCasPourVerificationUtilisateur, 3)
    CV_RELAYER(VerifierIdentifiantCAS, 7)
CV_FIN_RELAIS

CV_RELAIS(INotifCSLoginCas)
    CV_RELAYER(SurReussite, 6)
    CV_RELAYER(SurErreur, 2)
CV_FIN_RELAIS

CV_RELAIS(IManagerServiceLogin)
    CV_RELAYER(VerifierCas, 0)
CV_FIN_RELAIS

CV_RELAIS(IServiceRecupBaseUtilisateurs)
    CV_RELAYER(RecupererBaseUtilisateurs, 0)
    CV_RELAYER(RecupererFichierProfils, 1)
CV_FIN_RELAIS

CV_RELAIS(IServiceLoginClientsServeursSecondaires)
    CV_RELAYER(GetJetonLoginClient, 6)
    CV_RELAYER(PartagerJetonLogin, 2)
CV_FIN_RELAIS

// Registers the interfaces above for the proxies a peer sends.
void EnregistrerServicesLogin();
