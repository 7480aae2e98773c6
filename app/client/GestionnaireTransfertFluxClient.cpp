#include "app/client/GestionnaireTransfertFluxClient.h"

#include "app/client/ServiceGestionTransfertFlux.h"

#include "transport/connection/IntermediaireReseau.h"
#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/orders/Trames.h"

#include "core/trace/GestionnaireAssertions.h"

#include <zlib.h>

#include <cstring>
#include <memory>

namespace {

Ref<IServiceGestionTransfertFlux> ServiceTransfert(Integer AInterlocuteur, Integer AInterlocuteurRepli)
{
    const Ref<IInterlocuteur> interlocuteur = InterlocuteurDeNumeroObligatoire(AInterlocuteur, AInterlocuteurRepli);
    Ref<IServiceGestionTransfertFlux> service;
    if (!interlocuteur->GetListeProxies()->TryGetServiceDeGuid(service))
        throw ETransfertFlux(RS_GestionnaireTransfertFluxClient::SServiceTransfertAbsent);
    return service;
}

Ref<IValeursProgression> Valeurs(const Ref<IProgression>& AProgression)
{
    return AProgression ? Supports<IValeursProgression>(AProgression) : nullptr;
}

// Tells the server that the transfer failed; what it answers, or its own
// failure, changes nothing for the caller, who gets the first failure.
void SignalerEchec(const Ref<IServiceGestionTransfertFlux>& AService, Cardinal AIdentTransfert)
{
    try {
        Liberer(AService->SignalerTransfertFluxTermine(AIdentTransfert, false));
    } catch (...) {
    }
}

struct TLibererInfos
{
    void operator()(TInfosFlux* AInfos) const { Liberer(AInfos); }
};
using TInfosTenues = std::unique_ptr<TInfosFlux, TLibererInfos>;

} // namespace

QByteArray DeflaterFlux(const QByteArray& AOctets)
{
    uLongf taille = compressBound(uLong(AOctets.size()));
    QByteArray sortie(qsizetype(taille), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.constData()),
                  uLong(AOctets.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ETransfertFlux(RS_GestionnaireTransfertFluxClient::SCompressionImpossible);
    sortie.resize(qsizetype(taille));
    return sortie;
}

bool InflaterFlux(const QByteArray& AOctets, Int64 ATailleMax, QByteArray& ASortie)
{
    const Cardinal plafond = Cardinal(qBound<Int64>(0, ATailleMax, Int64(0x7FFFFFFE)));
    return Trames::Inflater(AOctets.constData(), Cardinal(AOctets.size()), ASortie, plafond);
}

TGestionnaireTransfertFluxClient::TGestionnaireTransfertFluxClient()
    : TGestionnaireTransfertFluxClient(Int64(OptionsLibrairies().reseau.TaillePaquetsFlux) * 1024)
{
}

TGestionnaireTransfertFluxClient::TGestionnaireTransfertFluxClient(Int64 ATaillePaquet)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FTaillePaquet(qMax<Int64>(ATaillePaquet, 1))
{
}

Cardinal TGestionnaireTransfertFluxClient::IdentConnexion() const
{
    if (FIdentConnexion)
        return FIdentConnexion();
    const Ref<IInterlocuteur> lien = InterlocuteurPublie(FonctionsInterlocuteur::LienDonnees);
    const Ref<IConnecteurReseau> connecteur = lien ? Supports<IConnecteurReseau>(lien->GetConnecteur()) : nullptr;
    return connecteur && connecteur->EstConnecte() ? Cardinal(connecteur->GetIdentServeurDonnees()) : 0;
}

void TGestionnaireTransfertFluxClient::RecevoirFlux(QByteArray& AOctets, TInfosFlux* AInfosProductionFlux, Integer AInterlocuteur,
                                                    Integer AInterlocuteurRepli, const Ref<IProgression>& AProgression,
                                                    TInfosFlux*& AInfosFluxProduit)
{
    AOctets.clear();
    AInfosFluxProduit = nullptr;
    const Ref<IValeursProgression> valeurs = Valeurs(AProgression);
    if (valeurs)
        valeurs->SetTexteInfoProgression(AInfosProductionFlux->TexteInitialisation());
    const Ref<IServiceGestionTransfertFlux> service = ServiceTransfert(AInterlocuteur, AInterlocuteurRepli);

    Cardinal identTransfert = 0;
    Int64 tailleFlux = 0;
    TInfosFlux* produit = nullptr;
    service->DemanderInfosFlux(IdentConnexion(), AInfosProductionFlux, Sortie<Cardinal>(identTransfert), Sortie<Int64>(tailleFlux),
                               Sortie<TInfosFlux*>(produit));
    TInfosTenues produitTenu(produit);

    QByteArray resultat;
    try {
        // Nothing is sized from the announced figure before it is judged.
        if (tailleFlux < 0 || tailleFlux > FTailleMaxFlux)
            throw ETransfertFlux(RS_GestionnaireTransfertFluxClient::STailleFluxRefusee, {tailleFlux, FTailleMaxFlux});
        QByteArray octets(qsizetype(tailleFlux), Qt::Uninitialized);
        if (valeurs) {
            valeurs->SetValeurMax(tailleFlux);
            valeurs->SetValeur(0);
            valeurs->SetTexteInfoProgression(AInfosProductionFlux->TexteTransfert());
        }
        Int64 position = 0;
        while (position < tailleFlux) {
            const Int64 demande = qMin(FTaillePaquet, tailleFlux - position);
            const QByteArray paquet = service->DemanderFlux(identTransfert, position, demande);
            // A short packet would never move the position: the loop would
            // ask for ever.
            if (Int64(paquet.size()) != demande)
                throw ETransfertFlux(RS_GestionnaireTransfertFluxClient::SPaquetIncorrect, {Int64(paquet.size()), demande});
            std::memcpy(octets.data() + position, paquet.constData(), std::size_t(demande));
            position += demande;
            if (valeurs)
                valeurs->SetValeur(position);
        }
        if (AInfosProductionFlux->EnClair())
            resultat = std::move(octets);
        else if (!InflaterFlux(octets, FTailleMaxFlux, resultat))
            throw ETransfertFlux(RS_GestionnaireTransfertFluxClient::SFluxEndommage, {FTailleMaxFlux});
    } catch (...) {
        SignalerEchec(service, identTransfert);
        throw;
    }
    Liberer(service->SignalerTransfertFluxTermine(identTransfert, true));
    AOctets = std::move(resultat);
    AInfosFluxProduit = produitTenu.release();
}

TInfosFlux* TGestionnaireTransfertFluxClient::TransmettreFlux(TInfosFlux* AInfosFluxProduit, Integer AInterlocuteur,
                                                              Integer AInterlocuteurRepli, const Ref<IProgression>& AProgression,
                                                              TStream* AFlux)
{
    QByteArray envoi(qsizetype(AFlux->Size()), Qt::Uninitialized);
    AFlux->SetPosition(0);
    if (!envoi.isEmpty())
        AFlux->ReadBuffer(envoi.data(), envoi.size());
    if (!AInfosFluxProduit->EnClair())
        envoi = DeflaterFlux(envoi);

    const Ref<IValeursProgression> valeurs = Valeurs(AProgression);
    if (valeurs) {
        valeurs->SetValeurMax(100);
        valeurs->SetValeur(0);
        valeurs->SetTexteInfoProgression(AInfosFluxProduit->TexteTransfert());
    }
    const Ref<IServiceGestionTransfertFlux> service = ServiceTransfert(AInterlocuteur, AInterlocuteurRepli);
    const Int64 taille = envoi.size();
    const Cardinal identTransfert = service->EnvoyerInfosFlux(IdentConnexion(), AInfosFluxProduit, taille);
    try {
        Int64 position = 0;
        while (position < taille) {
            const Int64 n = qMin(FTaillePaquet, taille - position);
            service->EnvoyerFlux(identTransfert, position, n, envoi.mid(qsizetype(position), qsizetype(n)));
            position += n;
            if (valeurs)
                valeurs->SetValeur(position * 100 / taille);
        }
    } catch (...) {
        SignalerEchec(service, identTransfert);
        throw;
    }
    return service->SignalerTransfertFluxTermine(identTransfert, true);
}
