#include "transport/orders/CommunicationTcp.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "transport/orders/Poste.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <netdb.h>

using namespace OrdresReseau;

namespace {

TErrorEvent EvenementDe(QAbstractSocket::SocketError AErreur)
{
    switch (AErreur) {
    case QAbstractSocket::HostNotFoundError: return TErrorEvent::eeLookup;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::SocketTimeoutError: return TErrorEvent::eeConnect;
    case QAbstractSocket::RemoteHostClosedError: return TErrorEvent::eeDisconnect;
    case QAbstractSocket::NetworkError: return TErrorEvent::eeReceive;
    case QAbstractSocket::DatagramTooLargeError: return TErrorEvent::eeSend;
    default: return TErrorEvent::eeGeneral;
    }
}

TypeAdresseDistante AdresseDe(const QTcpSocket* ASocket)
{
    TypeAdresseDistante adresse;
    if (ASocket) {
        adresse.Adresse = ASocket->peerAddress();
        adresse.Port = ASocket->peerPort();
    }
    return adresse;
}

void EcrireCardinaux(QByteArray& AOctets, std::initializer_list<Integer> AValeurs)
{
    for (Integer v : AValeurs)
        Trames::AjouterCardinal(AOctets, Cardinal(v));
}

} // namespace

// ---------------------------------------------------------------------------

TCommunicationTcp::TCommunicationTcp(TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCommunicationIp(AGestionnaireEvenements), FContexte(std::make_unique<QObject>())
{
    FTimerKeepAlive.setInterval(cIntervalleKeepAlive);
    QObject::connect(&FTimerKeepAlive, &QTimer::timeout, FContexte.get(), [this] { SendHeartBeat(); });
    DefinirOrdreReseau(cEnvoyerOrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"), cTailleEnteteRelais, 0xFFFFFFFF,
                       TypeTraitementOrdre::De<&TCommunicationTcp::TraiterOrdreRelaye>(this));
}

TCommunicationTcp::~TCommunicationTcp() = default;

void TCommunicationTcp::SetKeepAlive(bool AValeur)
{
    FKeepAlive = AValeur;
    if (!AValeur)
        FTimerKeepAlive.stop();
}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode)
{
    if (AMode != TypeModeDeconnexionApplicatif::MDA_Aucun)
        if (TGestionnaireInvocateursMultiples* gestionnaire = GestionnaireEvenements())
            gestionnaire->GetInvocateur<TEvenementDesactivationImminente>()->Invocateur()(AMode);
    TCommunicationIp::DesactiverCommunication(AMode);
    FTimerKeepAlive.stop();
    return true;
}

void TCommunicationTcp::SignalerMauvaisFormat(Integer, const TypeAdresseDistante& AAdresse, const QString& AIdentMachine,
                                              const QString& ARaison)
{
    if (TGestionnaireInvocateursMultiples* gestionnaire = GestionnaireEvenements())
        gestionnaire->GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Invocateur()(AAdresse, AIdentMachine,
                                                                                            ARaison);
}

void TCommunicationTcp::TraiterErreurSocket(QTcpSocket* ASocket, TErrorEvent AEvenement, Integer ACode,
                                            bool ASocketValide)
{
    if (!ASocketValide) {
        FCodeErreur = 0;
        return;
    }
    FCodeErreur = ACode;
    FErreurEvenement = AEvenement;
    Integer code = ACode;
    if (SurErreurSocket) {
        SurErreurSocket(this, ASocket, AEvenement, code);
        return;
    }
    // Without an owner to decide, the connection closes; a closing by the
    // peer reaches us as the disconnection that follows.
    if (AEvenement != TErrorEvent::eeDisconnect)
        FermerSocket(TypeModeDeconnexionApplicatif::MDA_Aucun);
}

// ---------------------------------------------------------------------------
// Client.

TCommunicationTcpClient::TCommunicationTcpClient(TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCommunicationTcp(AGestionnaireEvenements),
      FBufferReception(Nouveau<TBufferDynamique>(), [](TBufferDynamique* b) { Liberer(b); })
{
    GenreApplication = TypeGenreApplicationCalvern::GAC_Indefini;
    InitialiserInfosFlux(FInfosFluxDonnees);
    DefinirOrdreReseau(cEnvoyerIdentConnexion, QStringLiteral("CM_ENVOYER_IDENT_CONNEXION"), 8, 16,
                       TypeTraitementOrdre::De<&TCommunicationTcpClient::TraiterIdentConnexion>(this));
}

TCommunicationTcpClient::~TCommunicationTcpClient()
{
    if (Actif())
        Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    LibererSocket();
}

quint16 TCommunicationTcpClient::PortLocalSocket() const { return FSocket ? FSocket->localPort() : 0; }

TypeInfosEchange TCommunicationTcpClient::DuClient(Integer AIdentClient) const
{
    return {AIdentClient != 0 ? AIdentClient : FIdentConnexionDirecte, TypeGenreEchange::GE_Unique};
}

void TCommunicationTcpClient::CreerSocket()
{
    LibererSocket();
    FSocketValide = true;
    FConnecte = false;
    FSocket = new QTcpSocket();
    QObject* contexte = FContexte.get();
    QObject::connect(FSocket, &QTcpSocket::connected, contexte, [this] { ConnexionSocket(); });
    QObject::connect(FSocket, &QTcpSocket::disconnected, contexte, [this] { DeconnexionSocket(); });
    QObject::connect(FSocket, &QTcpSocket::readyRead, contexte, [this] { LireEnAttente(); });
    QObject::connect(FSocket, &QTcpSocket::errorOccurred, contexte, [this](QAbstractSocket::SocketError e) {
        TraiterErreurSocket(FSocket, EvenementDe(e), Integer(e), FSocketValide);
    });
}

void TCommunicationTcpClient::LibererSocket()
{
    FConnecte = false;
    FSocketValide = false;
    if (!FSocket)
        return;
    QTcpSocket* socket = std::exchange(FSocket, nullptr);
    socket->disconnect(FContexte.get());
    socket->abort();
    // It may be inside one of its own signals.
    socket->deleteLater();
}

bool TCommunicationTcpClient::ActiverCommunication()
{
    CreerSocket();
    FIdentConnexionDirecte = 0;
    FIdentConnexionServeurDonnees = 0;
    FIdentConnexionServeurSecondaire = 0;

    FPort = 0;
    bool estNombre = false;
    const int port = PortDistant().trimmed().toInt(&estNombre);
    QString service;
    if (estNombre)
        FPort = quint16(port);
    else
        service = PortDistant();

    QString adresse = AdresseDistant;
    adresse.remove(u' ');
    const QHostAddress ip(adresse);
    const QString hote = ip.isNull() ? AdresseDistant : adresse;
    if (!service.isEmpty()) {
        const QByteArray nom = service.toLocal8Bit();
        if (const servent* s = getservbyname(nom.constData(), "tcp"))
            FPort = ntohs(quint16(s->s_port));
    }
    if (PortLocal != QStringLiteral("0") && !PortLocal.isEmpty())
        FSocket->bind(QHostAddress(AdresseLocal), quint16(PortLocal.toUInt()));
    FSocket->connectToHost(hote, FPort);
    return TCommunicationTcp::ActiverCommunication();
}

void TCommunicationTcpClient::ConnexionSocket()
{
    // Connecting to a port of this station can meet itself: the socket is
    // then its own peer.
    const bool locale = Poste::EstAdresseLocale(AdresseDistant) || Poste::EstBoucleLocale(AdresseDistant);
    if (FSocket->localPort() == FPort && locale) {
        FSocket->disconnect(FContexte.get());
        FSocket->abort();
        return;
    }
    FConnecte = true;
    if (SurConnexion)
        SurConnexion(this, FIdentConnexionDirecte, 0);
    RelancerKeepAlive();
}

void TCommunicationTcpClient::DeconnexionSocket()
{
    FConnecte = false;
    if (Actif())
        Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    if (SurDeconnexion)
        SurDeconnexion(this, FIdentConnexionDirecte, 0);
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode)
{
    TCommunicationTcp::DesactiverCommunication(AMode);
    FBufferReception->Clear();
    const bool connecte = FConnecte;
    LibererSocket();
    InitialiserInfosFlux(FInfosFluxDonnees);
    // Closing our side is a disconnection too.
    if (connecte && SurDeconnexion)
        SurDeconnexion(this, FIdentConnexionDirecte, 0);
    return true;
}

void TCommunicationTcpClient::FermerSocket(TypeModeDeconnexionApplicatif AMode) { Desactiver(AMode, false); }

void TCommunicationTcpClient::LireEnAttente()
{
    if (!FSocket)
        return;
    FBufferReception->Put(FSocket->readAll());
    if (FPompePrevue)
        return;
    FPompePrevue = true;
    QMetaObject::invokeMethod(FContexte.get(), [this] { PomperTrames(); }, Qt::QueuedConnection);
}

void TCommunicationTcpClient::PomperTrames()
{
    FPompePrevue = false;
    const std::shared_ptr<TBufferDynamique> buffer = FBufferReception;
    try {
        TraiterReception(buffer, AdresseDe(FSocket), QString(), 0);
    } catch (...) {
        FermerSocket(TypeModeDeconnexionApplicatif::MDA_Aucun);
    }
}

void TCommunicationTcpClient::EmettreTrame(const TypeInfosEchange& AInfosEchange, QByteArray& ATrame,
                                           Byte AVersionFormatPaquet)
{
    if (AInfosEchange.Genre != TypeGenreEchange::GE_Unique)
        return;
    const QByteArray octets =
        ChiffrerTrame(AVersionFormatPaquet, ATrame, FormatDe(FInfosFluxDonnees, TypeSensCommunication::SC_Emission));
    ATrame.clear();
    if (!octets.isEmpty())
        EnvoyerDonnees(octets);
}

void TCommunicationTcpClient::EnvoyerDonnees(const QByteArray& AOctets)
{
    ArreterKeepAlive();
    bool fermer = false;
    if (FSocket && FConnecte) {
        if (FSocket->write(AOctets) < 0)
            fermer = true;
        else if (FSocket->bytesToWrite() > qint64(cTailleMaxTrame))
            fermer = true;
    }
    if (fermer) {
        FermerSocket(TypeModeDeconnexionApplicatif::MDA_Aucun);
        return;
    }
    RelancerKeepAlive();
}

void TCommunicationTcpClient::SendHeartBeat()
{
    if (FConnecte)
        EnvoyerOrdre(DuClient(0), cHeartBeat, FInfosFluxDonnees.VersionFormatPaquet);
}

void TCommunicationTcpClient::EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations,
                                                 QByteArray& ABuffer)
{
    EmettreOrdreReseau(AInfosEchange, AAutorisations, ABuffer, FInfosFluxDonnees.VersionFormatPaquet);
}

bool TCommunicationTcpClient::TraiterIdentConnexion(const TypeAdresseDistante&, const TypeInfosEchange& AInfosEchange,
                                                    Cardinal, const Byte* AParametres, Cardinal ATaille)
{
    if (ATaille != 8 && ATaille != 16)
        return true;
    const char* p = reinterpret_cast<const char*>(AParametres);
    const Integer local = Trames::LireInteger(p);
    const Integer direct = Trames::LireInteger(p + 4);
    const Integer serveur = ATaille == 16 ? Trames::LireInteger(p + 8) : direct;
    const Integer secondaire = ATaille == 16 ? Trames::LireInteger(p + 12) : direct;
    if (local == 0) {
        FIdentConnexionServeurDonnees = serveur;
        FIdentConnexionServeurSecondaire = secondaire;
        FIdentConnexionDirecte = AInfosEchange.IdentConnexion;
    }
    if (SurAffectationIdentConnexion)
        SurAffectationIdentConnexion(local, direct);
    if (SurCommunicationPrete)
        SurCommunicationPrete(local, direct, serveur, secondaire);
    if (local == 0)
        EnvoyerHostClient(DuClient(0), TypeVersionHostClient::VHC_HostClient, 1);
    return true;
}

bool TCommunicationTcpClient::RecevoirHostServeur(const TypeAdresseDistante& AAdresse,
                                                  const TypeInfosEchange& AInfosEchange, Cardinal,
                                                  const Byte* AParametres, Cardinal ATaille)
{
    TEnvoiHostServeur* host = Nouveau<TEnvoiHostServeur>();
    bool resultat = true;
    try {
        host->Deserialiser(QByteArray(reinterpret_cast<const char*>(AParametres), qsizetype(ATaille)));
        FInfosFluxDonnees.VersionFormatPaquet = qMin<Byte>(host->VersionFormatPaquet, cVersionPaquetMax);
        if (OnReceptionHostServeur)
            resultat = OnReceptionHostServeur(this, AInfosEchange.IdentConnexion, AAdresse, host);
    } catch (...) {
        Liberer(host);
        throw;
    }
    Liberer(host);
    return resultat;
}

bool TCommunicationTcpClient::GetFormatFlux(Integer, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat)
{
    AFormat = FormatDe(FInfosFluxDonnees, ASens);
    return true;
}

void TCommunicationTcpClient::SetInfosFlux(const TypeInfosFluxDonnees& AInfosFlux)
{
    FInfosFluxDonnees = AInfosFlux;
    Tracer(QStringLiteral("Formats : émission %1, réception %2")
               .arg(NomValeur(FormatDe(AInfosFlux, TypeSensCommunication::SC_Emission).Genre),
                    NomValeur(FormatDe(AInfosFlux, TypeSensCommunication::SC_Reception).Genre)));
}

void TCommunicationTcpClient::SetCleChiffrement(const QString& ACle)
{
    FCleChiffrement = ACle;
    Tracer(QStringLiteral("Clé de chiffrement enregistrée"));
}

void TCommunicationTcpClient::ChiffrerEmission()
{
    TypeFormatFluxDonnees& format = FormatDe(FInfosFluxDonnees, TypeSensCommunication::SC_Emission);
    format.Cle = FCleChiffrement;
    format.Genre = TypeGenreFormatDonnees::GFD_Cryptees;
    Tracer(QStringLiteral("Passage en mode chiffré de l'émission"));
}

void TCommunicationTcpClient::ChiffrerReception()
{
    TypeFormatFluxDonnees& format = FormatDe(FInfosFluxDonnees, TypeSensCommunication::SC_Reception);
    format.Cle = FCleChiffrement;
    format.Genre = TypeGenreFormatDonnees::GFD_Cryptees;
    Tracer(QStringLiteral("Passage en mode chiffré de la réception"));
}

void TCommunicationTcpClient::SignalerMauvaisFormat(Integer AIdentConnexion, const TypeAdresseDistante& AAdresse,
                                                    const QString& AIdentMachine, const QString& ARaison)
{
    Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, false);
    TCommunicationTcp::SignalerMauvaisFormat(AIdentConnexion, AAdresse, AIdentMachine, ARaison);
}

void TCommunicationTcpClient::VerrouillerMaJBase()
{
    FVerrouillageMaJBase = true;
    if (OnMaJBaseVerrouillee)
        OnMaJBaseVerrouillee(this);
}

void TCommunicationTcpClient::DeverrouillerMaJBase(bool AJouerCommandes)
{
    try {
        if (OnDeverrouillageMaJBase)
            OnDeverrouillageMaJBase(AJouerCommandes);
    } catch (...) {
        FVerrouillageMaJBase = false;
        throw;
    }
    FVerrouillageMaJBase = false;
}

// ---------------------------------------------------------------------------
// Hub.

TypeInfosConnexion TypeConnexionHub::Infos() const
{
    TypeInfosConnexion infos;
    infos.IdentConnexion = IdentConnexion;
    infos.AdresseIP = Adresse;
    infos.GenreClient = GenreClient;
    infos.IdentServeurDonnees = IdentServeurDonnees;
    infos.IdentServeurSecondaire = IdentServeurSecondaire;
    return infos;
}

TCommunicationTcpServeur::TCommunicationTcpServeur(TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCommunicationTcp(AGestionnaireEvenements)
{
    GenreApplication = TypeGenreApplicationCalvern::GAC_ServeurDonnees;
}

TCommunicationTcpServeur::~TCommunicationTcpServeur()
{
    if (Actif())
        Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
}

quint16 TCommunicationTcpServeur::PortEcoute() const { return FServeur ? FServeur->serverPort() : 0; }

bool TCommunicationTcpServeur::ActiverCommunication()
{
    FServeur = new QTcpServer();
    QObject::connect(FServeur, &QTcpServer::newConnection, FContexte.get(), [this] { NouvelleConnexion(); });
    if (!FServeur->listen(QHostAddress(AdresseLocal), quint16(PortLocal.toUInt()))) {
        delete std::exchange(FServeur, nullptr);
        return false;
    }
    return TCommunicationTcp::ActiverCommunication();
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode)
{
    TCommunicationTcp::DesactiverCommunication(AMode);
    for (auto& [ident, connexion] : FConnexions) {
        connexion.Socket->disconnect(FContexte.get());
        connexion.Socket->abort();
        connexion.Socket->deleteLater();
    }
    FConnexions.clear();
    if (FServeur) {
        FServeur->disconnect(FContexte.get());
        FServeur->close();
        FServeur->deleteLater();
        FServeur = nullptr;
    }
    return true;
}

void TCommunicationTcpServeur::NouvelleConnexion()
{
    while (QTcpSocket* socket = FServeur->nextPendingConnection()) {
        TypeConnexionHub connexion;
        connexion.IdentConnexion = ++FDernierIdent;
        connexion.Adresse = AdresseDe(socket);
        connexion.IdentServeurDonnees = IdentServeurDonnees;
        connexion.Socket = socket;
        connexion.BufferReception.reset(Nouveau<TBufferDynamique>(), [](TBufferDynamique* b) { Liberer(b); });
        InitialiserInfosFlux(connexion.InfosFluxDonnees);
        const Integer ident = connexion.IdentConnexion;
        FConnexions[ident] = connexion;
        QObject::connect(socket, &QTcpSocket::readyRead, FContexte.get(), [this, ident] { LireEnAttente(ident); });
        QObject::connect(socket, &QTcpSocket::disconnected, FContexte.get(), [this, ident] {
            QMetaObject::invokeMethod(FContexte.get(), [this, ident] { ClientNumeroDeconnecte(ident); },
                                      Qt::QueuedConnection);
        });
        EnvoyerIdentConnexion(ident, 0, ident, Integer(IdentServeurDonnees), 0);
    }
}

void TCommunicationTcpServeur::LireEnAttente(Integer AIdent)
{
    const auto it = FConnexions.find(AIdent);
    if (it == FConnexions.end())
        return;
    it->second.BufferReception->Put(it->second.Socket->readAll());
    if (it->second.PompePrevue)
        return;
    it->second.PompePrevue = true;
    QMetaObject::invokeMethod(FContexte.get(), [this, AIdent] { PomperTrames(AIdent); }, Qt::QueuedConnection);
}

void TCommunicationTcpServeur::PomperTrames(Integer AIdent)
{
    const auto it = FConnexions.find(AIdent);
    if (it == FConnexions.end())
        return;
    it->second.PompePrevue = false;
    ++it->second.CompteurActivite;
    const std::shared_ptr<TBufferDynamique> buffer = it->second.BufferReception;
    const TypeAdresseDistante adresse = it->second.Adresse;
    const Integer precedente = std::exchange(FConnexionCourante, AIdent);
    try {
        TraiterReception(buffer, adresse, QString(), AIdent);
    } catch (...) {
        ClientNumeroDeconnecte(AIdent);
    }
    FConnexionCourante = precedente;
}

void TCommunicationTcpServeur::Envoyer(TypeConnexionHub& AConnexion, const QByteArray& ATrameCompressee, Byte AVersion)
{
    const QByteArray octets =
        ChiffrerTrame(AVersion, ATrameCompressee, FormatDe(AConnexion.InfosFluxDonnees, TypeSensCommunication::SC_Emission));
    if (octets.isEmpty() || AConnexion.Socket->state() != QAbstractSocket::ConnectedState)
        return;
    AConnexion.Socket->write(octets);
    if (AConnexion.Socket->bytesToWrite() > qint64(cTailleMaxTrame)) {
        const Integer ident = AConnexion.IdentConnexion;
        QMetaObject::invokeMethod(FContexte.get(), [this, ident] { ClientNumeroDeconnecte(ident); }, Qt::QueuedConnection);
    }
}

void TCommunicationTcpServeur::EmettreTrame(const TypeInfosEchange& AInfosEchange, QByteArray& ATrame,
                                            Byte AVersionFormatPaquet)
{
    const QByteArray trame = std::exchange(ATrame, QByteArray());
    const Integer ident = AInfosEchange.IdentConnexion;
    switch (AInfosEchange.Genre) {
    case TypeGenreEchange::GE_Unique:
        if (const auto it = FConnexions.find(ident); it != FConnexions.end())
            Envoyer(it->second, trame, AVersionFormatPaquet);
        break;
    case TypeGenreEchange::GE_TousConnectesSauf:
    case TypeGenreEchange::GE_TousLoguesSauf:
        for (auto& [i, connexion] : FConnexions)
            if (i != ident)
                Envoyer(connexion, trame, AVersionFormatPaquet);
        break;
    default:
        for (auto& [i, connexion] : FConnexions)
            Envoyer(connexion, trame, AVersionFormatPaquet);
        break;
    }
}

bool TCommunicationTcpServeur::GetFormatFlux(Integer AIdentConnexion, TypeSensCommunication ASens,
                                             TypeFormatFluxDonnees& AFormat)
{
    const auto it = FConnexions.find(AIdentConnexion);
    if (it == FConnexions.end())
        return false;
    AFormat = FormatDe(it->second.InfosFluxDonnees, ASens);
    return true;
}

bool TCommunicationTcpServeur::RecevoirHostServeur(const TypeAdresseDistante& AAdresse, const TypeInfosEchange&,
                                                   Cardinal, const Byte* AParametres, Cardinal ATaille)
{
    const Integer ident = FConnexionCourante;
    const auto it = FConnexions.find(ident);
    if (it == FConnexions.end())
        return true;
    TEnvoiHostClient* client = Nouveau<TEnvoiHostClient>();
    TEnvoiHostServeur* serveur = Nouveau<TEnvoiHostServeur>();
    bool resultat = true;
    try {
        if (client->Deserialiser(QByteArray(reinterpret_cast<const char*>(AParametres), qsizetype(ATaille)))) {
            it->second.GenreClient = client->GenreApplication;
            it->second.Host = client->Host;
            it->second.IdSession = client->IdSession;
        }
        if (OnReceptionHostClient)
            resultat = OnReceptionHostClient(this, ident, AAdresse, client);
        serveur->GenreApplication = GenreApplication;
        serveur->GenreProduit = GenreProduit;
        serveur->IdentServeurDonnees = IdentServeurDonnees;
        serveur->PortTCP = PortEcoute();
        if (OnRemplirInfosHostServeur)
            OnRemplirInfosHostServeur(this, ident, serveur);
        if (resultat)
            EnvoyerHostServeur(AuClient(ident), serveur, TypeVersionHostServeur::VHS_HostServeur, 1);
    } catch (...) {
        Liberer(client);
        Liberer(serveur);
        throw;
    }
    Liberer(client);
    Liberer(serveur);
    return resultat;
}

void TCommunicationTcpServeur::SignalerMauvaisFormat(Integer AIdentConnexion, const TypeAdresseDistante& AAdresse,
                                                     const QString& AIdentMachine, const QString& ARaison)
{
    if (FConnexions.count(AIdentConnexion))
        QMetaObject::invokeMethod(FContexte.get(), [this, AIdentConnexion] { ClientNumeroDeconnecte(AIdentConnexion); },
                                  Qt::QueuedConnection);
    TCommunicationTcp::SignalerMauvaisFormat(AIdentConnexion, AAdresse, AIdentMachine, ARaison);
}

bool TCommunicationTcpServeur::ChercherConnexion(Integer AIdent, TypeConnexionHub& AConnexion) const
{
    const auto it = FConnexions.find(AIdent);
    if (it == FConnexions.end())
        return false;
    AConnexion = it->second;
    return true;
}

QList<Integer> TCommunicationTcpServeur::Connexions() const
{
    QList<Integer> resultat;
    for (const auto& [ident, connexion] : FConnexions)
        resultat.append(ident);
    return resultat;
}

void TCommunicationTcpServeur::MettreAJourConnexion(const TypeConnexionHub& AConnexion, bool ASignaler)
{
    FConnexions[AConnexion.IdentConnexion] = AConnexion;
    if (ASignaler && SurChangementTable)
        SurChangementTable(AConnexion.IdentServeurDonnees, TypeGenreChangementTableCommunication::GCTC_Modification,
                           {AConnexion.Infos()});
}

void TCommunicationTcpServeur::EnvoyerIdentConnexion(Integer AIdent, Integer ALocal, Integer ADirect,
                                                     Integer AServeurDonnees, Integer ASecondaire)
{
    QByteArray parametres;
    EcrireCardinaux(parametres, {ALocal, ADirect, AServeurDonnees, ASecondaire});
    EnvoyerOrdreRecord(AuClient(AIdent), cEnvoyerIdentConnexion, parametres.constData(), Cardinal(parametres.size()), 1);
}

void TCommunicationTcpServeur::Supprimer(Integer AIdent, TypeTableauInfosConnexions& ASupprimees)
{
    QList<Integer> enfants;
    for (const auto& [ident, connexion] : FConnexions)
        if (connexion.IdentConnexionParent == AIdent && ident != AIdent)
            enfants.append(ident);
    for (Integer enfant : std::as_const(enfants))
        Supprimer(enfant, ASupprimees);
    const auto it = FConnexions.find(AIdent);
    if (it == FConnexions.end())
        return;
    TypeConnexionHub connexion = it->second;
    FConnexions.erase(it);
    ASupprimees.append(connexion.Infos());
    connexion.BufferReception->Clear();
    if (connexion.Socket) {
        connexion.Socket->disconnect(FContexte.get());
        connexion.Socket->abort();
        connexion.Socket->deleteLater();
    }
    Tracer(QStringLiteral("Suppression du client #%1 --->").arg(AIdent));
    if (connexion.CompteurActivite <= 0 && JournalDeconnexionClientsMorts)
        JournalDeconnexionClientsMorts(QStringLiteral("Déconnexion du client mort #%1 d'adresse IP %2.")
                                           .arg(AIdent)
                                           .arg(connexion.Adresse.Adresse.toString()));
    if (SurSuppressionInfosDistant)
        SurSuppressionInfosDistant(AIdent, 0);
}

void TCommunicationTcpServeur::ClientNumeroDeconnecte(Integer AIdent)
{
    const auto it = FConnexions.find(AIdent);
    if (it == FConnexions.end())
        return;
    const Cardinal serveur = it->second.IdentServeurDonnees;
    TypeTableauInfosConnexions supprimees;
    Supprimer(AIdent, supprimees);
    if (SurChangementTable)
        SurChangementTable(serveur, TypeGenreChangementTableCommunication::GCTC_Suppression, supprimees);
}

void TCommunicationTcpServeur::ChiffrerEmission(Integer AIdent, const QString& ACle)
{
    if (const auto it = FConnexions.find(AIdent); it != FConnexions.end())
        FormatDe(it->second.InfosFluxDonnees, TypeSensCommunication::SC_Emission) = {ACle, TypeGenreFormatDonnees::GFD_Cryptees, 0};
}

void TCommunicationTcpServeur::ChiffrerReception(Integer AIdent, const QString& ACle)
{
    if (const auto it = FConnexions.find(AIdent); it != FConnexions.end())
        FormatDe(it->second.InfosFluxDonnees, TypeSensCommunication::SC_Reception) = {ACle, TypeGenreFormatDonnees::GFD_Cryptees, 0};
}

void TCommunicationTcpServeur::EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations,
                                                  QByteArray& ABuffer)
{
    EmettreOrdreReseau(AInfosEchange, AAutorisations, ABuffer, 1);
}
