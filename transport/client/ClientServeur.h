#pragma once
// The owners of one network connection. A client-server object creates its
// communication object, binds its events, activates and deactivates it under
// a protocol set with veto queries and before/after events, judges the
// server's announcement, fills the client's own, sends serialised orders and
// executes those it receives. Every event reaches subscribers through the
// object's own events manager.
//
// TCvClient is the client end over TCP; TCvClientDonnees, the client of the
// data server, holds back the orders that modify the base while base updates
// are locked, and replays or drops them at the unlock.

#include "transport/orders/CommunicationTcp.h"
#include "transport/orders/OrdreReseau.h"

#include "transport/invocation/Interlocuteurs.h"

#include "core/object/ObjetInterfacable.h"

#include <QList>

#include <functional>

class TGestionnaireInvocateursMultiples;
class TEnvoiHostClient;
class TEnvoiHostServeur;

// Special authorisation of the orders that carry base modifications.
inline constexpr Integer AUTORISATION_MODIFICATION_BASE = 0x800;

// Events raised through the events manager.
using TEvenementChangementActivationTcp = TMethode<void(bool AActif)>;
// Connection (True) and disconnection (False) of the server: events of the
// same arguments are one event type here (the manager tells event types
// apart by their C++ type), told apart by AActive.
using TEvenementConnexionServeur = TMethode<void(bool AActive, Integer AIdentConnexion, Integer AIdentConnexionServeur)>;
using TEvenementDeconnexionServeur = TEvenementConnexionServeur;
using TEvenementIdentConnexionAttribue =
    TMethode<void(Integer ALocal, Integer ADirect, Integer AServeurDonnees, Integer AServeurSecondaire)>;
// The four identifiers of a ready connection.
struct TypeIdentsConnexion
{
    Integer Local = 0;
    Integer Direct = 0;
    Integer ServeurDonnees = 0;
    Integer ServeurSecondaire = 0;
    friend bool operator==(const TypeIdentsConnexion&, const TypeIdentsConnexion&) = default;
};
// Its identifiers travel as one record so that it stays an event type of its
// own beside TEvenementIdentConnexionAttribue.
using TEvenementCommunicationTcpPrete = TMethode<void(const TypeIdentsConnexion& AIdents)>;
using TEvenementIdentConnexionAttribueEtPropage = TMethode<void(Integer AIdentConnexionDirecte)>;
using TEvenementChangementActivation =
    TMethode<void(TypeGenreChangementActivation AMoment, bool ADesactivation, bool AActivation)>;
// A subscriber refuses by raising.
using TEvenementQueryActivation = TMethode<void(const TypeContexteActivation& AContexte)>;
using TEvenementQueryDesactivation = TMethode<void(const TypeContexteDesactivation& AContexte)>;
using TEvenementReceptionHostServeur =
    TMethode<void(TypeDefinitionProtocole AProtocole, TEnvoiHostServeur* AHost, Integer AIdentConnexion)>;
using TEvenementMettreAJour =
    TMethode<void(TEnvoiHostServeur* AHost, TypeCompatibiliteApplications ACompatibilite, bool& AMiseAJourReussie)>;
using TEvenementVersionServeurIncompatible =
    TMethode<void(TEnvoiHostServeur* AHost, TypeCauseIncompatibiliteApplication ACause)>;
using TEvenementErreurSocketTCP = TMethode<void(TErrorEvent AEvenement, Integer ACode, Integer AIdentPoste,
                                                const QString& AAdresse, const QString& ANomPoste)>;

// The owner's handlers.
using TSurVerificationCompatibilite =
    TMethode<TypeCompatibiliteApplications(TEnvoiHostServeur* AHost, TypeCauseIncompatibiliteApplication& ACause)>;
using TSurActivationClientServeur = TMethode<void(TObject* ASender)>;
using TSurConnexionServeur = TMethode<void(TObject* ASender, Integer AIdentConnexion, Integer AIdentConnexionServeur)>;
using TSurIdentConnexionDirecte = TMethode<void(Integer AIdentConnexionDirecte)>;
using TSurErreurSocketTcp =
    TMethode<void(TObject* ASender, QTcpSocket* ASocket, TErrorEvent AEvenement, Integer& ACode)>;
using TSurReceptionHostServeurExterne =
    TMethode<bool(TObject* ASender, Integer AIdentConnexion, TEnvoiHostServeur* AHost)>;
using TSurAvantRemplirHostClient = TMethode<void(TObject* ASender, Integer AIdentConnexion, TEnvoiHostClient* AHost)>;
// Gives the patience indicator of the calls made over the connection.
using TSurFournirIndicateurPatience =
    TMethode<void(TObject* ASender, Ref<IGestionAttenteMaxInterlocuteur>& AIndicateur)>;

class TCvClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau
{
    CV_CLASSE(TCvClientServeur, TObjetInterfacable)
    CV_INTERFACES(TCvClientServeur, ICibleOrdreReseau, ICommuniquantReseau)

    TCvClientServeur();
    ~TCvClientServeur() override;
    TCvClientServeur(const TCvClientServeur&) = delete;
    TCvClientServeur& operator=(const TCvClientServeur&) = delete;

    TCommunicationTcp* Communication() const { return FCommunication; }
    TCommunicationTcp* GetCommunication(TypeDefinitionProtocole AProtocole) const;
    void SetCommunication(TCommunicationTcp* ACommunication);

    // ICibleOrdreReseau
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return FGestionnaireEvenements; }
    void ChiffrerReception(Integer AIdentConnexion) override;

    // ICommuniquantReseau
    bool EstActif(TypeDefinitionProtocole AProtocole) override;
    void SetActif(TypeDefinitionProtocole AProtocole, bool AActif) override;
    bool EstActifUnProtocole() override;
    // The order's class and content in a relay order.
    void EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& AInfosEchange, TypeDefinitionProtocole AProtocole,
                      Integer AAutorisationsSpeciales) override;
    void Deconnecter() override = 0;

    virtual QString GetPort() const = 0;
    virtual void SetPort(const QString& APort) = 0;
    virtual bool PossedeIndicateurPatience() { return false; }
    // Nil without indicator.
    virtual Ref<IGestionAttenteMaxInterlocuteur> GetIndicateurPatience() { return nullptr; }

    // Tells the server that what this side sends on AIdentConnexion is now
    // enciphered.
    void SignalerEnvoisChiffres(Integer AIdentConnexion);

    // Lines about formats and encipherment go to ATrace.
    void SetTraceFormatEchanges(const std::function<void(const QString&)>& ATrace)
    {
        FCommunication->TraceFormatEchanges = ATrace;
    }
    void SetGenreApplication(TypeGenreApplicationCalvern AGenre);
    void SetGenreProduit(TypeProduitCalvernSystems AGenre);
    void SetNomApplication(const QString& ANom);
    void SetKeepAlive(bool AValeur) { FCommunication->SetKeepAlive(AValeur); }
    void SetPortLocal(const QString& APort) { FCommunication->PortLocal = APort; }
    void SetPortDistant(const QString& APort) { FCommunication->SetPortDistant(APort); }
    Integer GetIdentServeurDonnees() const { return FIdentServeurDonnees; }
    void SetIdentServeurDonnees(Integer AIdent) { FIdentServeurDonnees = AIdent; }

    // An empty protocol set stands for every protocol. A subscriber of the
    // query refuses by raising: the object is then deactivated (forced) and
    // the exception goes on.
    void Activer(const TypeContexteActivation& AContexte, bool AForcer);
    void Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer);

    // Runs a received order: True. AAvecPretraitement lets
    // AvantExecutionOrdre keep it. Only an exception that must stop a
    // server goes out.
    bool ExecuterOrdre(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                       Integer AAutorisationsSpeciales, const QByteArray& AParametres, bool AAvecPretraitement);

    TSurVerificationCompatibilite SurVerificationCompatibilite;
    TSurActivationClientServeur SurActivationTcp;
    TSurActivationClientServeur SurDesactivationTcp;
    TSurConnexionServeur SurConnexionServeur;
    TSurConnexionServeur SurDeconnexionServeur;
    TSurIdentConnexionDirecte SurIdentConnexionDirecte;
    TSurErreurSocketTcp SurErreurSocketTcp;

protected:
    virtual void TraiterDesactivation(TObject* ASender);
    virtual bool EstClient() { return false; }
    virtual bool VerificationApplicable(TypeDefinitionProtocole AProtocole) = 0;
    virtual bool AvantExecutionOrdre(const TypeAdresseDistante&, const TypeInfosEchange&, Integer, const QByteArray&)
    {
        return false;
    }
    virtual void InitialiserPorts();
    virtual void AttacherEvenements();
    virtual void TraiterConnexion(TObject* ASender, Integer AIdentConnexion, Integer AIdentConnexionServeur);
    virtual void TraiterDeconnexion(TObject* ASender, Integer AIdentConnexion, Integer AIdentConnexionServeur);
    virtual void TraiterCommunicationPrete(Integer ALocal, Integer ADirect, Integer AServeurDonnees,
                                           Integer AServeurSecondaire);
    // The station behind a socket of the connection table: none here.
    virtual void GetInfosPoste(QTcpSocket* ASocket, Integer& AIdent, QString& ANomPoste);
    virtual Integer IdentClientPartenaire(Integer AIdentConnexion) = 0;
    // No client has a datagram side: its activation always fails.
    virtual bool ActiverUdp(bool) { return false; }
    virtual void DesactiverUdp(TypeModeDeconnexionApplicatif, bool) {}

    template <class T>
    T Evenement() const;

    TypeGenreApplicationCalvern FGenreApplication = TypeGenreApplicationCalvern::GAC_Client;
    TypeProduitCalvernSystems FGenreProduit = TypeProduitCalvernSystems::PCV_NONASSIGNE;
    QString FNomApplication;
    Byte FGenreClient = 0;

private:
    void TraiterActivation(TObject* ASender);
    void TraiterErreurSocket(TObject* ASender, QTcpSocket* ASocket, TErrorEvent AEvenement, Integer& ACode);

    TCommunicationTcp* FCommunication = nullptr;
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
    Integer FIdentServeurDonnees = 0;
};

// One order held while base updates are locked.
class TBufferCommandeModification : public TObject
{
    CV_CLASSE(TBufferCommandeModification, TObject)

    TBufferCommandeModification(const TypeAdresseDistante& AAdresseEmetteur, const TypeInfosEchange& AInfosEchange,
                                Integer AAutorisationsSpeciales, const QByteArray& AParametre)
        : FAdresseEmetteur(AAdresseEmetteur), FInfosEchange(AInfosEchange),
          FAutorisationsSpeciales(AAutorisationsSpeciales), FParametre(AParametre)
    {
    }
    TBufferCommandeModification(const TBufferCommandeModification&) = delete;
    TBufferCommandeModification& operator=(const TBufferCommandeModification&) = delete;

    TypeAdresseDistante FAdresseEmetteur;
    TypeInfosEchange FInfosEchange;
    Integer FAutorisationsSpeciales;
    QByteArray FParametre;
};

class TCvClient : public TCvClientServeur
{
    CV_CLASSE(TCvClient, TCvClientServeur)

    TCvClient();

    TCommunicationTcpClient* Client() const { return static_cast<TCommunicationTcpClient*>(Communication()); }

    QString GetPort() const override { return Communication()->PortDistant(); }
    // The first port set becomes the default port.
    void SetPort(const QString& APort) override;
    QString GetAdresse() const { return Communication()->AdresseDistant; }
    void SetAdresse(const QString& AAdresse) { Communication()->AdresseDistant = AAdresse; }
    void Connecter(const QString& AAdresse, const QString& APort);
    void Deconnecter() override;

    Integer IdentConnexionDirecte() const { return Client()->IdentConnexionDirecte(); }
    Integer IdentConnexionServeurDonnees() const { return Client()->IdentConnexionServeurDonnees(); }
    Integer IdentConnexionServeurSecondaire() const { return Client()->IdentConnexionServeurSecondaire(); }

    void SetCleChiffrement(const QString& ACle) { Client()->SetCleChiffrement(ACle); }
    // The server is told first, by an order that still goes out as before;
    // what follows it is enciphered.
    void SignalerEtChiffrerEmission(Integer AIdentConnexion);

    bool PossedeIndicateurPatience() override { return bool(SurFournirIndicateurPatience); }
    Ref<IGestionAttenteMaxInterlocuteur> GetIndicateurPatience() override;

    void VerrouillerMaJBase() { Client()->VerrouillerMaJBase(); }
    void DeverrouillerMaJBase() { Client()->DeverrouillerMaJBase(true); }
    bool GetMaJBaseVerrouillee() const { return Client()->GetMaJBaseVerrouillee(); }

    // Empty until a server's announcement is accepted.
    const TypeVersion& VersionServeur() const { return FVersionServeur; }

    TypeCompatibiliteApplications CompatibiliteHostServeur(TEnvoiHostServeur* AHost,
                                                           TypeCauseIncompatibiliteApplication& ACause);

    TSurReceptionHostServeurExterne SurReceptionHostServeurExterne;
    TSurFournirIndicateurPatience SurFournirIndicateurPatience;

protected:
    void TraiterDesactivation(TObject* ASender) override;
    bool EstClient() override { return true; }
    bool VerificationApplicable(TypeDefinitionProtocole AProtocole) override
    {
        return AProtocole == TypeDefinitionProtocole::TCP;
    }
    void InitialiserPorts() override;
    void AttacherEvenements() override;
    // No partner: nothing to relay.
    Integer IdentClientPartenaire(Integer) override { return 0; }
    virtual void TraiterAffectationIdentConnexion(Integer, Integer) {}

    virtual void TraiterOrdreRecu(TObject* ASender, const TypeAdresseDistante& AAdresse,
                                  const TypeInfosEchange& AInfosEchange, Integer AAutorisationsSpeciales,
                                  QByteArray& AParametres);
    virtual bool TraiterHostServeur(TObject* ASender, Integer AIdentConnexion, const TypeAdresseDistante& AAdresse,
                                    TEnvoiHostServeur* AHost);
    virtual void RemplirInfosHostClient(TObject* ASender, Integer AIdentConnexion, TEnvoiHostClient* AHost);
    virtual void TraiterMaJBaseVerrouillee(TObject* ASender) = 0;
    virtual void TraiterDeverrouillageMaJBase(bool AJouerCommandes) = 0;

private:
    TypeVersion FVersionServeur;
    QString FPortParDefaut;
};

class TCvClientDonnees : public TCvClient
{
    CV_CLASSE(TCvClientDonnees, TCvClient)

    TCvClientDonnees();
    ~TCvClientDonnees() override;

    // The orders held while base updates are locked.
    Integer NombreCommandesRetenues() const { return Integer(FCommandes.size()); }

    TSurAvantRemplirHostClient SurAvantRemplirInfosHostClient;

protected:
    bool AvantExecutionOrdre(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                             Integer AAutorisationsSpeciales, const QByteArray& AParametres) override;
    void RemplirInfosHostClient(TObject* ASender, Integer AIdentConnexion, TEnvoiHostClient* AHost) override;
    void TraiterMaJBaseVerrouillee(TObject* ASender) override;
    void TraiterDeverrouillageMaJBase(bool AJouerCommandes) override;

private:
    void LibererCommandes();

    bool FRetenue = false;
    QList<TBufferCommandeModification*> FCommandes;
};

namespace ClientServeur {
// "domain/user" from USERDOMAIN and USERNAME (USER when USERNAME is absent).
QString IdSession();
} // namespace ClientServeur
