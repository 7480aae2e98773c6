#pragma once
// The data server's service that carries byte streams cut into packets:
// a download is asked for by its description, then read packet by packet;
// an upload is announced with its size, then written packet by packet;
// both end by telling the server whether the transfer succeeded. Shared by
// the client and the server.

#include "app/client/InfosFlux.h"

#include "core/serialization/Concentrateur.h"
#include "transport/invocation/Relais.h"

#include <QByteArray>

struct IServiceGestionTransfertFlux : virtual IInterface
{
    CV_INTERFACE(IServiceGestionTransfertFlux, IInterface, "{57C11BF6-B2C2-4165-9DBA-B664444ECBA1}")
    virtual void DemanderInfosFlux(Cardinal AIdentConnexion, TInfosFlux* AInfosProductionFlux, Sortie<Cardinal> AIdentTransfert,
                                   Sortie<Int64> ATailleFlux, Sortie<TInfosFlux*> AInfosFluxProduit) = 0;
    virtual QByteArray DemanderFlux(Cardinal AIdentTransfert, Int64 ADebutPaquet, Int64 ATaillePaquet) = 0;
    // The description that the server gives at the end; the caller owns it.
    virtual TInfosFlux* SignalerTransfertFluxTermine(Cardinal AIdentTransfert, bool ATransfertReussi) = 0;
    virtual Cardinal EnvoyerInfosFlux(Cardinal AIdentConnexion, TInfosFlux* AInfosFluxProduit, Int64 ATaille) = 0;
    virtual void EnvoyerFlux(Cardinal AIdentTransfert, Int64 ADebutPaquet, Int64 ATaillePaquet, const QByteArray& AFlux) = 0;
};
CV_OPERATIONS(IServiceGestionTransfertFlux,
              CV_OP(DemanderInfosFlux, "AIdentConnexion", "AInfosProductionFlux", "AIdentTransfert", "ATailleFlux",
                    "AInfosFluxProduit"),
              CV_OP(DemanderFlux, "AIdentTransfert", "ADebutPaquet", "ATaillePaquet"),
              CV_OP(SignalerTransfertFluxTermine, "AIdentTransfert", "ATransfertReussi"),
              CV_OP(EnvoyerInfosFlux, "AIdentConnexion", "AInfosFluxProduit", "ATaille"),
              CV_OP(EnvoyerFlux, "AIdentTransfert", "ADebutPaquet", "ATaillePaquet", "AFlux"))

CV_RELAIS(IServiceGestionTransfertFlux)
    CV_RELAYER(DemanderInfosFlux, 5)
    CV_RELAYER(DemanderFlux, 3)
    CV_RELAYER(SignalerTransfertFluxTermine, 2)
    CV_RELAYER(EnvoyerInfosFlux, 3)
    CV_RELAYER(EnvoyerFlux, 4)
CV_FIN_RELAIS
