#pragma once
// The client side of stream transfers with the data server: downloads a
// stream into memory or uploads one, in packets of the configured size,
// compressed with zlib unless the description asks for the bytes as they
// are, and reports progress. Whatever fails after the server has opened a
// transfer, the server is told that it failed before the failure goes on
// to the caller.
//
// What the server announces is not trusted: a stream larger than the
// configured limit is refused before anything is allocated, every packet
// must have exactly the length asked for, and inflation stops at the limit.

#include "app/client/InfosFluxTransfert.h"

#include "transport/client/PatienceInterlocuteur.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Exceptions.h"

#include <QByteArray>

#include <functional>

namespace RS_GestionnaireTransfertFluxClient {
CV_RESOURCESTRING(GestionnaireTransfertFluxClient, STailleFluxRefusee,
                  "Le serveur annonce un flux de %d octets, au-delà de la limite de %d octets : le transfert est abandonné.")
CV_RESOURCESTRING(GestionnaireTransfertFluxClient, SPaquetIncorrect,
                  "Le serveur a envoyé un paquet de %d octets au lieu des %d octets demandés : le transfert est abandonné.")
CV_RESOURCESTRING(GestionnaireTransfertFluxClient, SFluxEndommage,
                  "Le flux reçu du serveur est endommagé ou dépasse la limite de %d octets une fois décompressé.")
CV_RESOURCESTRING(GestionnaireTransfertFluxClient, SCompressionImpossible, "Le flux à envoyer n'a pas pu être compressé.")
CV_RESOURCESTRING(GestionnaireTransfertFluxClient, SServiceTransfertAbsent,
                  "Le serveur ne propose pas le service de transfert des flux.")
} // namespace RS_GestionnaireTransfertFluxClient

class ETransfertFlux : public Exception { CV_EXCEPTION(ETransfertFlux, Exception) };

// The values of a progress window that shows figures (a window that does
// not offer them only shows and hides).
struct IValeursProgression : virtual IInterface
{
    CV_INTERFACE(IValeursProgression, IInterface, "{DF9BC14B-73D0-4BE0-9444-BAAF7CD6E7E1}")
    virtual void SetTexteInfoProgression(const QString& ATexte) = 0;
    virtual void SetValeurMax(Int64 AValeur) = 0;
    virtual void SetValeur(Int64 AValeur) = 0;
};

struct IGestionnaireTransfertFluxClient : virtual IInterface
{
    CV_INTERFACE(IGestionnaireTransfertFluxClient, IInterface, "{5E3A9C17-2B64-4D08-A3F1-8C7D0E6B2F49}")
    // The stream described by AInfosProductionFlux; AInfosFluxProduit gets
    // the server's description of what it produced (the caller owns it).
    virtual void RecevoirFlux(QByteArray& AOctets, TInfosFlux* AInfosProductionFlux, Integer AInterlocuteur,
                              Integer AInterlocuteurRepli, const Ref<IProgression>& AProgression,
                              TInfosFlux*& AInfosFluxProduit) = 0;
    // Sends the whole of AFlux; answers the server's final description (the
    // caller owns it).
    virtual TInfosFlux* TransmettreFlux(TInfosFlux* AInfosFluxProduit, Integer AInterlocuteur, Integer AInterlocuteurRepli,
                                        const Ref<IProgression>& AProgression, TStream* AFlux) = 0;
};

// Defaults of the limits.
inline constexpr Int64 TAILLE_MAX_FLUX_DEFAUT = Int64(1) << 30;

class TGestionnaireTransfertFluxClient : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxClient
{
    CV_CLASSE(TGestionnaireTransfertFluxClient, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireTransfertFluxClient, IGestionnaireTransfertFluxClient)

    // The packet size comes from the library options (KiB).
    TGestionnaireTransfertFluxClient();
    explicit TGestionnaireTransfertFluxClient(Int64 ATaillePaquet);

    void RecevoirFlux(QByteArray& AOctets, TInfosFlux* AInfosProductionFlux, Integer AInterlocuteur, Integer AInterlocuteurRepli,
                      const Ref<IProgression>& AProgression, TInfosFlux*& AInfosFluxProduit) override;
    TInfosFlux* TransmettreFlux(TInfosFlux* AInfosFluxProduit, Integer AInterlocuteur, Integer AInterlocuteurRepli,
                                const Ref<IProgression>& AProgression, TStream* AFlux) override;

    Int64 TaillePaquet() const { return FTaillePaquet; }
    // The largest stream accepted as announced, and as inflated.
    Int64 TailleMaxFlux() const { return FTailleMaxFlux; }
    void SetTailleMaxFlux(Int64 ATaille) { FTailleMaxFlux = ATaille; }
    // In place of the data link's own identifier.
    void SetIdentConnexion(std::function<Cardinal()> AIdentConnexion) { FIdentConnexion = std::move(AIdentConnexion); }

private:
    // The given provider, else the identifier the server gave the data link
    // (interlocutor 1) while it is connected, else 0.
    Cardinal IdentConnexion() const;

    Int64 FTaillePaquet;
    Int64 FTailleMaxFlux = TAILLE_MAX_FLUX_DEFAUT;
    std::function<Cardinal()> FIdentConnexion;
};

// zlib streams of a whole buffer; Inflate answers false for damaged bytes
// or beyond ATailleMax.
QByteArray DeflaterFlux(const QByteArray& AOctets);
bool InflaterFlux(const QByteArray& AOctets, Int64 ATailleMax, QByteArray& ASortie);
