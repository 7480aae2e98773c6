#pragma once
// The server's remote invocation over its hub. Each connection gets its own
// interlocutor (functions ServeurAnnonce: 2|8) whose proxies are the
// server's published services and its proxy manager, and nothing else: a
// client's RecupererProxies lists only those. The client reaches it through
// the intermediary it makes for its own direct identifier once it has its
// identifiers (no other connection is ever relayed under it). The exchanges
// travel in TOrdreCommIntermediaireReseau. After a login, the client's
// TSignalerEnvoisChiffres switches both directions of its connection to the
// session key the login installed; any other order class, an unreadable
// order, a malformed exchange or the signal without a key closes that
// connection only.

#include "transport/connection/IntermediaireReseau.h"
#include "transport/orders/CommunicationTcp.h"

#include <QObject>

#include <map>
#include <memory>

class TIntermediaireHub;

class TInvocationServeur
{
public:
    // AHub and APubliees belong to the owner and outlive this object.
    TInvocationServeur(TCommunicationTcpServeur* AHub, TListeProxiesServicesInvocables* APubliees);
    ~TInvocationServeur();
    TInvocationServeur(const TInvocationServeur&) = delete;
    TInvocationServeur& operator=(const TInvocationServeur&) = delete;

    // Makes the connection's interlocutor and announces its routes to the
    // client. Nothing for an unknown or already open connection.
    void Ouvrir(Integer AIdentConnexion);
    void Fermer(Integer AIdentConnexion);
    // The hub's handler of relay orders.
    void Recevoir(TObject* ASender, const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                  Integer AAutorisations, QByteArray& AOrdre);

    Ref<IInterlocuteur> Interlocuteur(Integer AIdentConnexion) const;
    // The session key of the login in progress goes to the connection being
    // served, whatever number the client gave. Never traced.
    void InstallerCleSession(Integer AIdentConnexion, const QString& ACle);

private:
    struct TConnexion
    {
        Ref<IInterlocuteur> Interlocuteur;
        TIntermediaireHub* Intermediaire = nullptr;
        Ref<IIntermediaire> Tenu;
        QString CleSession;
    };

    void Refuser(Integer AIdentConnexion);

    TCommunicationTcpServeur* FHub;
    TListeProxiesServicesInvocables* FPubliees;
    std::map<Integer, TConnexion> FConnexions;
    // Receiver of queued calls: destroyed first, nothing posted reaches a freed object.
    std::unique_ptr<QObject> FContexte;
};
