#pragma once
// Remote invocation over a client's network connection. The connector
// makes the client connection look like the connector an interlocutor
// needs; the network interlocutor is the interlocutor of the data module.
// Through the same connection the server relays exchanges between this
// client and other connections: each relayed connection, known by the
// identifier the server assigned, becomes an intermediary, and the
// exchanges travel inside the order TOrdreCommIntermediaireReseau.

#include "transport/client/ClientServeur.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/orders/OrdreReseau.h"

namespace RS_IntermediaireReseau {
CV_RESOURCESTRING(IntermediaireReseau, SIntermediaireNonTrouve, "Intermédiaire non trouvé !")
} // namespace RS_IntermediaireReseau

// Flags of the relayed exchanges.
namespace AutorisationsIntermediaire {
// No error when the channel is closed or no intermediary takes it.
inline constexpr Integer Silencieux = 0x2;
// Handed back locally, without the network.
inline constexpr Integer Local = 0x40;
// Added to the sending flags of what an intermediary sends.
inline constexpr Integer Envoi = 0x400;
} // namespace AutorisationsIntermediaire

// A relayed exchange, as the subscribers of the connection's events get it:
// a subscriber that takes the bytes empties ADonnees.
using TEvenementOrdreCommIntermediaireReseau =
    TMethode<void(const TypeInfosEchange& AInfosEchange, const TGUID& AIdSource, const TGUID& AIdCible, Integer AIdEchange,
                  Integer AAutorisations, QByteArray& ADonnees)>;
// Whether an intermediary already stands for a connection identifier.
using TEvenementTesterIdentAttribue = TMethode<void(Integer AIdentConnexion, bool& AAttribue)>;

class TOrdreCommIntermediaireReseau : public TOrdreReseau
{
    CV_CLASSE(TOrdreCommIntermediaireReseau, TOrdreReseau)

    TOrdreCommIntermediaireReseau() = default;
    TOrdreCommIntermediaireReseau(const TGUID& AIdSource, const TGUID& AIdCible, Integer AIdEchange, Integer AAutorisations,
                                  const QByteArray& ADonnees)
        : IdSource(AIdSource), IdCible(AIdCible), IdEchange(AIdEchange), Autorisations(AAutorisations), Donnees(ADonnees)
    {
    }

    // Given to every subscriber; bytes left over without the silent flag
    // raise "Intermédiaire non trouvé !".
    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The data length is checked against the bytes left.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TGUID IdSource;
    TGUID IdCible;
    Integer IdEchange = 0;
    Integer Autorisations = 0;
    QByteArray Donnees;
};

// From the server: a connection it relays for this client now has an identifier.
class TOrdreIdentConnexionRelayee : public TOrdreReseau
{
    CV_CLASSE(TOrdreIdentConnexionRelayee, TOrdreReseau)

    TOrdreIdentConnexionRelayee() = default;
    explicit TOrdreIdentConnexionRelayee(Integer AIdentConnexion, bool ADeconnexion = false)
        : IdentConnexion(AIdentConnexion), Deconnexion(ADeconnexion)
    {
    }

    // Raises TEvenementIdentConnexionAttribueEtPropage, or for a
    // disconnection TEvenementDeconnexionServeur, on the connection's events.
    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Integer IdentConnexion = 0;
    bool Deconnexion = false;
};

struct IConnecteurReseau : virtual IConnecteurInterlocuteur
{
    CV_INTERFACE(IConnecteurReseau, IConnecteurInterlocuteur, "{9E40F909-A02D-4200-8C84-57E15CC3C5C3}")
    virtual Ref<ICommuniquantReseau> GetCommuniquant() = 0;
    virtual TypeDefinitionProtocole GetProtocole() = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
    virtual Integer GetIdentServeurDonnees() = 0;
    // Nothing while the connection is not active.
    virtual void EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& ADestination, Integer AOptions) = 0;
    // A failure about a relayed connection (codes: 0 other, 1 routing
    // information, 2 routing impossible, 4 intermediary destroyed open).
    virtual void SignalerEchec(Integer AIdentConnexion, Integer ACode, const QString& AMessage) = 0;
};

class TConnecteurReseau : public TObjetInterfacable, public virtual IConnecteurReseau
{
    CV_CLASSE(TConnecteurReseau, TObjetInterfacable)
    CV_INTERFACES(TConnecteurReseau, IConnecteurInterlocuteur, IConnecteurReseau)

    TConnecteurReseau(const Ref<ICommuniquantReseau>& ACommuniquant, TypeDefinitionProtocole AProtocole,
                      const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique, bool ASuivreEvenements);
    ~TConnecteurReseau() override;

    bool EstConnecte() override { return FCommuniquant && FCommuniquant->EstActif(FProtocole); }
    void Connecter(bool AValeur) override;
    Ref<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabrique; }
    Ref<ICommuniquantReseau> GetCommuniquant() override { return FCommuniquant; }
    TypeDefinitionProtocole GetProtocole() override { return FProtocole; }
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override;
    Integer GetIdentServeurDonnees() override { return FIdentServeurDonnees; }
    void EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& ADestination, Integer AOptions) override;
    void SignalerEchec(Integer AIdentConnexion, Integer ACode, const QString& AMessage) override;

    // The failures reported, for the connection's journal.
    std::function<void(Integer AIdentConnexion, Integer ACode, const QString& AMessage)> SurEchec;

private:
    void SurIdentAttribue(Integer ALocal, Integer ADirect, Integer AServeurDonnees, Integer AServeurSecondaire);
    void SurDeconnexion(bool AActive, Integer AIdentConnexion, Integer AIdentConnexionServeur);

    Ref<ICommuniquantReseau> FCommuniquant;
    TypeDefinitionProtocole FProtocole;
    Ref<IFabriqueInvocateursInterlocuteurs> FFabrique;
    bool FSuivreEvenements;
    Integer FIdentServeurDonnees = 0;
};

class TIntermediaireReseau;

class TInterlocuteurReseau : public TInterlocuteur
{
    CV_CLASSE(TInterlocuteurReseau, TInterlocuteur)

    TInterlocuteurReseau(Integer AFonctions, const Ref<IConnecteurReseau>& AConnecteur);
    ~TInterlocuteurReseau() override;

    const Ref<IConnecteurReseau>& ConnecteurReseau() const { return FConnecteurReseau; }
    // The intermediary of a relayed connection; nil when none.
    TIntermediaireReseau* Intermediaire(Integer AIdentConnexion) const;

    void SurIdentPropage(Integer AIdentConnexion);
    // A closed intermediary leaves the list.
    void OublierIntermediaire(TIntermediaireReseau* AIntermediaire) { FIntermediaires.removeAll(AIntermediaire); }

private:
    Ref<IConnecteurReseau> FConnecteurReseau;
    // Those it made and that are open (a closed one leaves the list).
    QList<TIntermediaireReseau*> FIntermediaires;
};

class TIntermediaireReseau : public TObjetInterfacable, public virtual IIntermediaire
{
    CV_CLASSE(TIntermediaireReseau, TObjetInterfacable)
    CV_INTERFACES(TIntermediaireReseau, IIntermediaire)

    // Subscribes to the relayed exchanges and to the disconnections.
    TIntermediaireReseau(const Ref<IInterlocuteur>& AInterlocuteur, const Ref<IConnecteurReseau>& AConnecteur,
                         Integer AIdentConnexion);
    // Open: reports the failure (code 4) and closes first.
    ~TIntermediaireReseau() override;

    void Transmettre(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero,
                     Integer AGenre, const QByteArray& ADonnees) override;

    Integer IdentConnexion() const { return FIdentConnexion; }
    bool Ouvert() const { return FIdentConnexion != 0; }
    // Once; later calls do nothing. Releases the intermediary.
    void Fermer();

    void SurOrdreComm(const TypeInfosEchange& AInfosEchange, const TGUID& AIdSource, const TGUID& AIdCible, Integer AIdEchange,
                      Integer AAutorisations, QByteArray& ADonnees);
    void SurTesterIdent(Integer AIdentConnexion, bool& AAttribue);
    void SurDeconnexion(bool AActive, Integer AIdentConnexion, Integer AIdentConnexionServeur);

private:
    void Desabonner();

    Ref<IInterlocuteur> FInterlocuteur;
    Ref<IConnecteurReseau> FConnecteur;
    TGestionnaireInvocateursMultiples* FEvenements = nullptr;
    Integer FIdentConnexion;
};

void InitialiserUnite_IntermediaireReseau();
