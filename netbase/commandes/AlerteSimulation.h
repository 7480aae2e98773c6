#pragma once
// On a client, the message loop must never run while a simulation
// transaction is open: the idle service below says so each time it happens.

#include "netbase/commandes/NetBaseTrans.h"

#include "app/core/ServicesApplication.h"

#include <functional>

namespace RS_AlerteSimulation {
CV_RESOURCESTRING(AlerteSimulation, SAlerte, "un traitement sous transaction sur le client ne doit pas laisser passer les messages Windows")
}

// Whether this client holds the exclusive mode; nil: it never does.
using TEtatModeExclusif = std::function<bool()>;

class TServiceAlerteTransactionSimulationClient : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TServiceAlerteTransactionSimulationClient, TServiceCalvernNonReentrant)

    TServiceAlerteTransactionSimulationClient(TNetBaseTrans* ANetBase, TEtatModeExclusif AModeExclusif)
        : FNetBase(ANetBase), FModeExclusif(std::move(AModeExclusif))
    {
    }
    // A modal error box without caption while a simulation is open, unless
    // this client holds the exclusive mode; stays registered.
    bool ExecuterService() override;

private:
    TNetBaseTrans* FNetBase;
    TEtatModeExclusif FModeExclusif;
};

class TGestionAlerteTransactionSimulationClient : public TObject
{
    CV_CLASSE(TGestionAlerteTransactionSimulationClient, TObject)

    // Registered as the in-memory base's object of its class (which frees
    // it); its service runs when the application is idle.
    TGestionAlerteTransactionSimulationClient(TNetBaseTrans* ANetBase, TEtatModeExclusif AModeExclusif);
    ~TGestionAlerteTransactionSimulationClient() override;

    const Ref<IServiceCalvern>& Service() const { return FService; }

private:
    Ref<IServiceCalvern> FService;
};
