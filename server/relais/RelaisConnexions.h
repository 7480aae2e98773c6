#pragma once
// The server's side of the exchanges it relays between two of its
// connections: it tells each connection the identifiers of the connections
// it may reach (once per pair), passes a relayed exchange to the one
// connection it names (the receiver sees the sender's identifier as the
// exchange's origin), and tells the connections that knew a connection
// when it goes.

#include "transport/connection/IntermediaireReseau.h"

#include <QHash>
#include <QSet>

#include <functional>

class TRelaisConnexions
{
public:
    // Sends an order's bytes to one connection; AInfosVues is the
    // destination written in its frame, which the receiver reads as the
    // exchange's origin.
    using TEnvoi = std::function<void(Integer AIdentConnexion, const TypeInfosEchange& AInfosVues, const QByteArray& AOrdre,
                                      Integer AAutorisations)>;

    explicit TRelaisConnexions(TEnvoi AEnvoi) : FEnvoi(std::move(AEnvoi)) {}

    // Tells AIdentConnexion that APair may be reached; false (nothing sent)
    // when it was told already or either is gone.
    bool AttribuerIdent(Integer AIdentConnexion, Integer APair);
    // An order received from AIdentSource. A relayed exchange goes to the
    // connection it names when that connection knows the source: true.
    // Anything else is not the relay's: false.
    bool Relayer(Integer AIdentSource, const TypeInfosEchange& AInfosEchange, const QByteArray& AOrdre, Integer AAutorisations);
    // The connection goes: every connection that knew it is told.
    void SignalerDeconnexion(Integer AIdentConnexion);

    void AjouterConnexion(Integer AIdentConnexion) { FConnexions.insert(AIdentConnexion, {}); }
    bool Connait(Integer AIdentConnexion, Integer APair) const { return FConnexions.value(AIdentConnexion).contains(APair); }

private:
    TEnvoi FEnvoi;
    // For each connection, the peers it was told of.
    QHash<Integer, QSet<Integer>> FConnexions;
};
