#pragma once
// The communication objects over TCP, on the main loop. A socket's
// readyRead only appends to the reception buffer and posts one queued frame
// pump; nothing waits on a socket. QTcpSocket keeps what the kernel refuses,
// so a send is one write, and the bound of 0xC800000 bytes waiting to go
// applies to what the socket still holds.
//
// TCommunicationTcpClient is the client end that connects to the data
// server; TCommunicationTcpServeur is a hub over a listening socket with its
// table of connections, for the stand-in server.

#include "transport/orders/CommunicationIp.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

class TCommunicationTcp : public TCommunicationIp
{
    CV_CLASSE(TCommunicationTcp, TCommunicationIp)

    static constexpr int cIntervalleKeepAlive = 60000;

    explicit TCommunicationTcp(TGestionnaireInvocateursMultiples* AGestionnaireEvenements = nullptr);
    ~TCommunicationTcp() override;

    const TypeDefinitionProtocole Protocole = TypeDefinitionProtocole::TCP;

    bool KeepAlive() const { return FKeepAlive; }
    void SetKeepAlive(bool AValeur);
    // The keep-alive period in milliseconds (60000 unless a test shortens it).
    void SetIntervalleKeepAlive(int AMillisecondes) { FTimerKeepAlive.setInterval(AMillisecondes); }

    Integer CodeErreur() const { return FCodeErreur; }
    // Closes the connection (the owner's answer to a socket error).
    void FermerConnexion() { FermerSocket(TypeModeDeconnexionApplicatif::MDA_Aucun); }
    TErrorEvent ErreurEvenement() const { return FErreurEvenement; }

    TSurConnexionDeconnexion SurConnexion;
    TSurConnexionDeconnexion SurDeconnexion;
    TSurCommunicationPreteTcp SurCommunicationPrete;
    TSurErreurSocket SurErreurSocket;

    // A serialised order in a relay order.
    virtual void EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations, QByteArray& ABuffer) = 0;

protected:
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    void SignalerMauvaisFormat(Integer AIdentConnexion, const TypeAdresseDistante& AAdresse, const QString& AIdentMachine,
                               const QString& ARaison) override;
    virtual void SendHeartBeat() {}

    void ArreterKeepAlive() { FTimerKeepAlive.stop(); }
    void RelancerKeepAlive()
    {
        if (FKeepAlive)
            FTimerKeepAlive.start();
    }
    // A socket error (the code is Qt's error number): recorded and handed
    // to SurErreurSocket, which decides; without it the connection closes.
    void TraiterErreurSocket(QTcpSocket* ASocket, TErrorEvent AEvenement, Integer ACode, bool ASocketValide);
    virtual void FermerSocket(TypeModeDeconnexionApplicatif AMode) {}

    // Receiver of queued calls and socket signals: destroyed with the object,
    // so that nothing posted reaches a freed object.
    std::unique_ptr<QObject> FContexte;

private:
    QTimer FTimerKeepAlive;
    bool FKeepAlive = false;
    Integer FCodeErreur = 0;
    TErrorEvent FErreurEvenement = TErrorEvent::eeGeneral;
};

class TCommunicationTcpClient : public TCommunicationTcp
{
    CV_CLASSE(TCommunicationTcpClient, TCommunicationTcp)

    explicit TCommunicationTcpClient(TGestionnaireInvocateursMultiples* AGestionnaireEvenements = nullptr);
    ~TCommunicationTcpClient() override;

    bool Connecte() const { return FConnecte; }
    Integer IdentConnexionDirecte() const { return FIdentConnexionDirecte; }
    Integer IdentConnexionServeurDonnees() const { return FIdentConnexionServeurDonnees; }
    Integer IdentConnexionServeurSecondaire() const { return FIdentConnexionServeurSecondaire; }
    const TypeInfosFluxDonnees& InfosFluxDonnees() const { return FInfosFluxDonnees; }
    // The port the connection leaves from (0 before it is made).
    quint16 PortLocalSocket() const;

    // (GE_Unique, the identifier, or the direct identifier for 0).
    TypeInfosEchange DuClient(Integer AIdentClient) const;

    void EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations, QByteArray& ABuffer) override;

    void SetInfosFlux(const TypeInfosFluxDonnees& AInfosFlux);
    // The key for the next switches; never traced.
    void SetCleChiffrement(const QString& ACle);
    void ChiffrerEmission();
    void ChiffrerReception();

    void VerrouillerMaJBase();
    // The event is raised, then the lock cleared, also when the event raises.
    void DeverrouillerMaJBase(bool AJouerCommandes);
    bool GetMaJBaseVerrouillee() const { return FVerrouillageMaJBase; }

    TSurAffectationIdentConnexion SurAffectationIdentConnexion;
    TSurActivation OnMaJBaseVerrouillee;
    TOnDeverrouillageMaJBase OnDeverrouillageMaJBase;

protected:
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    void SignalerMauvaisFormat(Integer AIdentConnexion, const TypeAdresseDistante& AAdresse, const QString& AIdentMachine,
                               const QString& ARaison) override;
    void EmettreTrame(const TypeInfosEchange& AInfosEchange, QByteArray& ATrame, Byte AVersionFormatPaquet) override;
    bool GetFormatFlux(Integer AIdentConnexion, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat) override;
    bool RecevoirHostServeur(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID,
                             const Byte* AParametres, Cardinal ATaille) override;
    void SendHeartBeat() override;
    void FermerSocket(TypeModeDeconnexionApplicatif AMode) override;

private:
    bool TraiterIdentConnexion(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                               Cardinal AOrdreID, const Byte* AParametres, Cardinal ATaille);
    void CreerSocket();
    void LibererSocket();
    void ConnexionSocket();
    void DeconnexionSocket();
    void LireEnAttente();
    void PomperTrames();
    void EnvoyerDonnees(const QByteArray& AOctets);

    QTcpSocket* FSocket = nullptr;
    bool FSocketValide = false;
    bool FConnecte = false;
    bool FPompePrevue = false;
    quint16 FPort = 0;
    std::shared_ptr<TBufferDynamique> FBufferReception;
    Integer FIdentConnexionDirecte = 0;
    Integer FIdentConnexionServeurDonnees = 0;
    Integer FIdentConnexionServeurSecondaire = 0;
    QString FCleChiffrement;
    TypeInfosFluxDonnees FInfosFluxDonnees;
    bool FVerrouillageMaJBase = false;
};

// One connection of a hub.
struct TypeConnexionHub
{
    Integer IdentConnexion = 0;
    Integer IdentConnexionParent = 0;
    TypeAdresseDistante Adresse;
    TypeGenreApplicationCalvern GenreClient = TypeGenreApplicationCalvern::GAC_Indefini;
    Cardinal IdentServeurDonnees = 0;
    Cardinal IdentServeurSecondaire = 0;
    QString Host;
    QString IdSession;
    Integer CompteurActivite = 0;
    TypeInfosFluxDonnees InfosFluxDonnees;
    QTcpSocket* Socket = nullptr;
    std::shared_ptr<TBufferDynamique> BufferReception;
    bool PompePrevue = false;

    TypeInfosConnexion Infos() const;
};

class TCommunicationTcpServeur : public TCommunicationTcp
{
    CV_CLASSE(TCommunicationTcpServeur, TCommunicationTcp)

    explicit TCommunicationTcpServeur(TGestionnaireInvocateursMultiples* AGestionnaireEvenements = nullptr);
    ~TCommunicationTcpServeur() override;

    // The port listened on once active (PortLocal "0": one the system chose).
    quint16 PortEcoute() const;
    Cardinal IdentServeurDonnees = 1;

    bool ChercherConnexion(Integer AIdent, TypeConnexionHub& AConnexion) const;
    QList<Integer> Connexions() const;
    // Replaces the row of the same identifier; with ASignaler, the change
    // event follows (GCTC_Modification).
    void MettreAJourConnexion(const TypeConnexionHub& AConnexion, bool ASignaler);
    // Order 0x110002 with the four identifiers (packet version 1).
    void EnvoyerIdentConnexion(Integer AIdent, Integer ALocal, Integer ADirect, Integer AServeurDonnees,
                               Integer ASecondaire);
    // Removes the connection and, first, every connection it is the parent
    // of; the change event comes once with every row removed.
    void ClientNumeroDeconnecte(Integer AIdent);
    // The connection whose frames are being dispatched (0 outside).
    Integer ConnexionCourante() const { return FConnexionCourante; }

    void ChiffrerEmission(Integer AIdent, const QString& ACle);
    void ChiffrerReception(Integer AIdent, const QString& ACle);

    void EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations, QByteArray& ABuffer) override;

    static TypeInfosEchange ATousConnectesSauf(Integer AIdent) { return {AIdent, TypeGenreEchange::GE_TousConnectesSauf}; }
    static TypeInfosEchange AuClient(Integer AIdent) { return {AIdent, TypeGenreEchange::GE_Unique}; }
    static TypeInfosEchange ATousLoguesSauf(Integer AIdent) { return {AIdent, TypeGenreEchange::GE_TousLoguesSauf}; }

    TSurChangementTableCommunication SurChangementTable;
    // Receives the lines of the administration journal "DeconnexionClientsMorts".
    std::function<void(const QString&)> JournalDeconnexionClientsMorts;

protected:
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    void SignalerMauvaisFormat(Integer AIdentConnexion, const TypeAdresseDistante& AAdresse, const QString& AIdentMachine,
                               const QString& ARaison) override;
    void EmettreTrame(const TypeInfosEchange& AInfosEchange, QByteArray& ATrame, Byte AVersionFormatPaquet) override;
    bool GetFormatFlux(Integer AIdentConnexion, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat) override;
    // Order 6 on a hub: the client's announcement, answered with the server's.
    bool RecevoirHostServeur(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID,
                             const Byte* AParametres, Cardinal ATaille) override;

private:
    void NouvelleConnexion();
    void LireEnAttente(Integer AIdent);
    void PomperTrames(Integer AIdent);
    void Supprimer(Integer AIdent, TypeTableauInfosConnexions& ASupprimees);
    void Envoyer(TypeConnexionHub& AConnexion, const QByteArray& ATrameCompressee, Byte AVersion);

    QTcpServer* FServeur = nullptr;
    std::map<Integer, TypeConnexionHub> FConnexions;
    Integer FDernierIdent = 0;
    Integer FConnexionCourante = 0;
};
