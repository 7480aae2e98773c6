#pragma once
// The network orders of the login exchanges. The server tells its other
// parts (the administration console, a controller) how the logins of its
// clients end; the client is asked to log in again; each side announces
// that what it sends on a connection is now enciphered.
//
// The answers about a client act on the server object registered as
// IServeur and do nothing for a connection it does not know.

#include "transport/login/EvenementsLogin.h"

#include "transport/orders/OrdreReseau.h"

// A client of the server, as the login orders read and update it.
struct TypeClientServeurLogin
{
    Integer IdentConnexion = 0;
    Integer IdentConnexionParent = 0;
    TypeAdresseDistante AdresseIp;
    QString IdentifiantMachine;
    Byte GenreUtilisateur = 0;
    Cardinal IdUtilisateur = 0;
    Cardinal IdEtendu = 0;
    QString Texte;
    // Held by the server only; never traced nor shown.
    QString CleSession;
    TypeStatutConnexion StatutDemande = TypeStatutConnexion::NonAutorise;
    TypeStatutConnexion Statut = TypeStatutConnexion::NonAutorise;
    bool PointsBlackListage = false;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
};

struct IServeur : virtual IInterface
{
    CV_INTERFACE(IServeur, IInterface, "{4BB83311-72B8-4400-A065-56720087C40D}")
    // False for a connection the server does not know.
    virtual bool LireClient(Integer AIdentConnexion, TypeClientServeurLogin& AClient) = 0;
    virtual void EcrireClient(const TypeClientServeurLogin& AClient) = 0;
    virtual void ReinitialiserFluxClient(Integer AIdentConnexion) = 0;
};

struct IGestionJetonsLogin : virtual IInterface
{
    CV_INTERFACE(IGestionJetonsLogin, IInterface, "{5CC33B78-2A7C-4E47-884E-E4D3955288C4}")
    virtual void EnregistrerJeton(const TGUID& AIdInterlocuteurSource, Integer AReserve, Integer AIdentConnexion,
                                  Integer AIdentConnexionParent, Byte AGenreUtilisateur, Cardinal AIdUtilisateur, Cardinal AIdEtendu,
                                  TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut, Cardinal AJeton) = 0;
};

class TSignalerReponseIdentificationClient : public TOrdreReseau
{
    CV_CLASSE(TSignalerReponseIdentificationClient, TOrdreReseau)

    TSignalerReponseIdentificationClient() = default;

    Integer IdentConnexion = 0;
    TypeResultatReponseLogin Resultat = TypeResultatReponseLogin::LoginOk;
    Byte GenreUtilisateur = 0;
    Cardinal IdUtilisateur = 0;
    Cardinal IdEtendu = 0;
    QString Texte;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

class TSignalerReponseAuthentificationClient : public TSignalerReponseIdentificationClient
{
    CV_CLASSE(TSignalerReponseAuthentificationClient, TSignalerReponseIdentificationClient)

    TSignalerReponseAuthentificationClient() = default;

    QString CleSession;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

class TSignalerReponseLoginClient : public TOrdreReseau
{
    CV_CLASSE(TSignalerReponseLoginClient, TOrdreReseau)

    TSignalerReponseLoginClient() = default;

    TGUID IdInterlocuteurSource;
    Integer IdentConnexion = 0;
    TypeStatutConnexion StatutDemande = TypeStatutConnexion::AutoriseModif;
    TypeStatutConnexion StatutObtenu = TypeStatutConnexion::AutoriseModif;
    Cardinal Jeton = 0;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

class TSignalerClientDelogue : public TOrdreReseau
{
    CV_CLASSE(TSignalerClientDelogue, TOrdreReseau)

    TSignalerClientDelogue() = default;

    Integer IdentConnexion = 0;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

// The server asks the client to log in again.
class TSignalerReconnexion : public TOrdreReseau
{
    CV_CLASSE(TSignalerReconnexion, TOrdreReseau)

    TSignalerReconnexion() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
};

// Received, it switches the reception of the connection it travels on to
// enciphered frames, read with the connection's session key. It carries no
// field: the connection is the one of its exchange information.
class TSignalerEnvoisChiffres : public TOrdreReseau
{
    CV_CLASSE(TSignalerEnvoisChiffres, TOrdreReseau)

    TSignalerEnvoisChiffres() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
};

void DeclarerCommandesLogin();
