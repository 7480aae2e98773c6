#pragma once
// The network orders of the login exchanges. For now only the one that the
// client-server objects send: the announcement that what a side sends on a
// connection is now enciphered.

#include "transport/orders/OrdreReseau.h"

// Received, it switches the reception of the connection it travels on to
// enciphered frames, read with the connection's session key. It carries no
// field: the connection is the one of its exchange information.
class TSignalerEnvoisChiffres : public TOrdreReseau
{
    CV_CLASSE(TSignalerEnvoisChiffres, TOrdreReseau)

    TSignalerEnvoisChiffres() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
};
