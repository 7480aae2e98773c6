#pragma once
// The server side of stream transfers: serves the streams that a producer
// makes from the descriptions asked for, and gathers uploaded streams for
// a consumer. Each transfer is known by the identifier handed out when it
// opens and lives until the client signals its end. The client's packets
// are checked against what was announced: a packet out of order, longer
// than announced or beyond the limit is refused.

#include "app/client/ServiceGestionTransfertFlux.h"

#include "transport/invocation/ProxiesServices.h"

#include "core/results/ExceptionSerialisable.h"

#include <QHash>
#include <QList>

#include <functional>

namespace RS_ServiceGestionTransfertFluxServeur {
CV_RESOURCESTRING(ServiceGestionTransfertFluxServeur, STransfertInconnu, "Transfert de flux inconnu (%d).")
CV_RESOURCESTRING(ServiceGestionTransfertFluxServeur, SPaquetHorsFlux,
                  "Paquet hors du flux : %d octets à la position %d d'un flux de %d octets.")
CV_RESOURCESTRING(ServiceGestionTransfertFluxServeur, SFluxTropGrand, "Flux de %d octets refusé : la limite est de %d octets.")
CV_RESOURCESTRING(ServiceGestionTransfertFluxServeur, SFluxIllisible, "Le flux reçu est endommagé.")
CV_RESOURCESTRING(ServiceGestionTransfertFluxServeur, SFluxIndisponible, "Aucun flux ne correspond à la demande.")
} // namespace RS_ServiceGestionTransfertFluxServeur

class ETransfertFluxServeur : public EExceptionSerialisable
{
    CV_EXCEPTION(ETransfertFluxServeur, EExceptionSerialisable)
};

class TServiceGestionTransfertFluxServeur : public TServiceInvocable, public virtual IServiceGestionTransfertFlux
{
    CV_CLASSE(TServiceGestionTransfertFluxServeur, TServiceInvocable)
    CV_INTERFACES(TServiceGestionTransfertFluxServeur, IServiceGestionTransfertFlux)

    // The stream asked for, as it is (the service compresses it unless the
    // description asks for the raw bytes); AProduit may receive the
    // description of what was produced (owned by the service until sent).
    using TProducteur = std::function<QByteArray(Cardinal AIdentConnexion, TInfosFlux* AInfos, TInfosFlux*& AProduit)>;
    // An upload received whole (inflated unless raw); answers the final
    // description, or nil.
    using TConsommateur = std::function<TInfosFlux*(Cardinal AIdentConnexion, const QByteArray& AOctets)>;

    // Publishes itself into AListeProxies.
    explicit TServiceGestionTransfertFluxServeur(TListeProxiesServicesInvocables* AListeProxies);
    ~TServiceGestionTransfertFluxServeur() override;

    void DemanderInfosFlux(Cardinal AIdentConnexion, TInfosFlux* AInfosProductionFlux, Sortie<Cardinal> AIdentTransfert,
                           Sortie<Int64> ATailleFlux, Sortie<TInfosFlux*> AInfosFluxProduit) override;
    QByteArray DemanderFlux(Cardinal AIdentTransfert, Int64 ADebutPaquet, Int64 ATaillePaquet) override;
    TInfosFlux* SignalerTransfertFluxTermine(Cardinal AIdentTransfert, bool ATransfertReussi) override;
    Cardinal EnvoyerInfosFlux(Cardinal AIdentConnexion, TInfosFlux* AInfosFluxProduit, Int64 ATaille) override;
    void EnvoyerFlux(Cardinal AIdentTransfert, Int64 ADebutPaquet, Int64 ATaillePaquet, const QByteArray& AFlux) override;

    TProducteur Producteur;
    TConsommateur Consommateur;
    // The largest stream accepted from a client, as sent and inflated.
    Int64 TailleMaxFlux = Int64(1) << 30;

    // The ends signalled, in order: the transfer and whether it succeeded.
    struct TypeFinTransfert
    {
        Cardinal IdentTransfert;
        bool Reussi;
    };
    const QList<TypeFinTransfert>& Fins() const { return FFins; }
    Integer TransfertsOuverts() const { return Integer(FTransferts.size()); }
    Integer PaquetsServis() const { return FPaquetsServis; }
    Integer PaquetsRecus() const { return FPaquetsRecus; }

protected:
    void DeclarerEtPublier() override;
    // Hooks of the tests of a misbehaving server: the size announced and
    // the packet served.
    virtual Int64 TailleAnnoncee(Int64 ATaille) { return ATaille; }
    virtual QByteArray PaquetServi(const QByteArray& APaquet) { return APaquet; }
    // Before a packet from the client is taken (ANumero from 1).
    virtual void AvantPaquetRecu(Integer) {}

private:
    struct TTransfert
    {
        bool Envoi = false;
        bool EnClair = false;
        Cardinal IdentConnexion = 0;
        Int64 Taille = 0;
        QByteArray Octets;
        TInfosFlux* Produit = nullptr;
    };
    TTransfert& Transfert(Cardinal AIdentTransfert);
    void Fermer(Cardinal AIdentTransfert);

    QHash<Cardinal, TTransfert> FTransferts;
    Cardinal FDernierIdent = 0;
    QList<TypeFinTransfert> FFins;
    Integer FPaquetsServis = 0;
    Integer FPaquetsRecus = 0;
};
