#pragma once
// The short messages between the server, the client and the other users,
// and the server's notices: a client's disconnection, the establishment's
// Office 365 settings, the transfer of yesterday's statistics log. The
// client only receives the notices; each order's execution hands its
// content to the component registered for it and does nothing without it.

#include "transport/orders/OrdreReseau.h"

#include "compat/rtl/DateTime.h"

#include <functional>

struct TypeUtilisateurEtendu
{
    Byte Genre = 0;
    Cardinal Ident = 0;
    QString Nom;
};

// A titled message; the client shows its text under its title and carries
// the other values unread.
class TMessageInterne : public TObjetSerialisable
{
    CV_CLASSE(TMessageInterne, TObjetSerialisable)

    TMessageInterne() : TObjetSerialisable(TLiberation::ParLeProprietaire) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString Titre;
    QString Texte;
    Byte Valeur1 = 0;
    Byte Valeur2 = 0;
    QString Chaine1;
    QString Chaine2;
};

struct IMessagerieInterne : virtual IInterface
{
    CV_INTERFACE(IMessagerieInterne, IInterface, "{CEFAE45E-89AF-46BA-8A5D-C326F1BF868C}")
    virtual void EnvoyerMessage(Byte AGenre, const TypeUtilisateurEtendu& ADestinataire, const QString& AMessage, Integer AValeur) = 0;
    virtual void RecevoirMessage(Byte AGenre, const TypeUtilisateurEtendu& AEmetteur, const TypeUtilisateurEtendu& ADestinataire,
                                 TDateTime ADate, const QString& AMessage, Integer AValeur) = 0;
};

struct IServiceMessagerieInterne : virtual IInterface
{
    CV_INTERFACE(IServiceMessagerieInterne, IInterface, "{C83BDB59-5A5C-4F9C-9CCE-69CEE35AC236}")
    virtual void AfficherMessage(TMessageInterne* AMessage) = 0;
    virtual void EnvoyerMessage(TMessageInterne* AMessage, Integer AIdentConnexion) = 0;
};

// The connected user's kind and ident, as the sender of a message.
using TFournisseurEmetteur = std::function<void(Byte& AGenre, Cardinal& AIdent)>;
void DefinirFournisseurEmetteur(TFournisseurEmetteur AFournisseur);

// A message of a kind from one user to another. Its kind travels on 16
// bits and is read back keeping the low byte.
class TCommandeEnvoiMessage : public TOrdreReseau
{
    CV_CLASSE(TCommandeEnvoiMessage, TOrdreReseau)

    TCommandeEnvoiMessage() = default;
    TCommandeEnvoiMessage(Byte AGenre, const TypeUtilisateurEtendu& ADestinataire, const QString& AMessage, Integer AValeur);

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Byte Genre = 0;
    TypeUtilisateurEtendu Emetteur;
    TypeUtilisateurEtendu Destinataire;
    TDateTime Date;
    QString Message;
    Integer Valeur = 0;
};

// A titled message to one connection.
class TCommandeEnvoyerMessage : public TOrdreReseau
{
    CV_CLASSE(TCommandeEnvoyerMessage, TOrdreReseau)

    TCommandeEnvoyerMessage() = default;
    // Owns the message.
    explicit TCommandeEnvoyerMessage(TMessageInterne* AMessage) : Message(AMessage) {}
    ~TCommandeEnvoyerMessage() override;

    // Raises when no messaging service is registered.
    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Anything but a message fails the class check.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TMessageInterne* Message = nullptr;
};

struct TypeInfosO365
{
    bool Actif = false;
    QString NomDomaine;
    bool ModeFedere = false;
    QString UrlSTS;
    QString TenantId;
    QString ClientId;
    bool ConsentOAuth = false;
    QString RedirectUriOAuth;
    QString AuthorizeEPOAuth;
};

// The place of the main base that stores the Office 365 settings; nil
// while no base is loaded.
using TAccesInfosO365 = std::function<std::function<void(const TypeInfosO365&)>()>;
void DefinirAccesInfosO365(TAccesInfosO365 AAcces);

// The server disconnects a client, for the reason given. The client's
// handlers are told through the event below, on the target's event manager.
using TSurDeconnexionClientOrdonnee = TMethode<void(Integer aIdentConnexion, Integer aIdentConnexionServeur, Byte aMode, TDateTime aParam)>;

class TCommandeDeconnexionClient : public TOrdreReseau
{
    CV_CLASSE(TCommandeDeconnexionClient, TOrdreReseau)

    TCommandeDeconnexionClient() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Byte Mode = 0;
};

class TCommandeChangementsInfosO365 : public TOrdreReseau
{
    CV_CLASSE(TCommandeChangementsInfosO365, TOrdreReseau)

    TCommandeChangementsInfosO365() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeInfosO365 Infos;
};

struct IListeFournisseurLogStatistiques : virtual IInterface
{
    CV_INTERFACE(IListeFournisseurLogStatistiques, IInterface, "{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}")
    virtual void TransfererLogHier(const QString& AParametre) = 0;
};

class TCommandeTransfererLogHier : public TOrdreReseau
{
    CV_CLASSE(TCommandeTransfererLogHier, TOrdreReseau)

    TCommandeTransfererLogHier() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString Parametre;
};

void InitialiserUnite_OrdresMessages();
