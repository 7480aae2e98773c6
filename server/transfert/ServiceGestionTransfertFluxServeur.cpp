#include "server/transfert/ServiceGestionTransfertFluxServeur.h"

#include "app/client/GestionnaireTransfertFluxClient.h"

TServiceGestionTransfertFluxServeur::TServiceGestionTransfertFluxServeur(TListeProxiesServicesInvocables* AListeProxies)
    : TServiceInvocable(AListeProxies)
{
}

TServiceGestionTransfertFluxServeur::~TServiceGestionTransfertFluxServeur()
{
    for (TTransfert& transfert : FTransferts)
        Liberer(transfert.Produit);
}

void TServiceGestionTransfertFluxServeur::DeclarerEtPublier()
{
    PublierService<IServiceGestionTransfertFlux>(TYPES_CLIENT_TOUS);
}

TServiceGestionTransfertFluxServeur::TTransfert& TServiceGestionTransfertFluxServeur::Transfert(Cardinal AIdentTransfert)
{
    const auto it = FTransferts.find(AIdentTransfert);
    if (it == FTransferts.end())
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::STransfertInconnu, {AIdentTransfert});
    return *it;
}

void TServiceGestionTransfertFluxServeur::Fermer(Cardinal AIdentTransfert)
{
    const auto it = FTransferts.find(AIdentTransfert);
    if (it == FTransferts.end())
        return;
    Liberer(it->Produit);
    FTransferts.erase(it);
}

void TServiceGestionTransfertFluxServeur::DemanderInfosFlux(Cardinal AIdentConnexion, TInfosFlux* AInfosProductionFlux,
                                                            Sortie<Cardinal> AIdentTransfert, Sortie<Int64> ATailleFlux,
                                                            Sortie<TInfosFlux*> AInfosFluxProduit)
{
    if (!AInfosProductionFlux || !Producteur)
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::SFluxIndisponible);
    TTransfert transfert;
    transfert.IdentConnexion = AIdentConnexion;
    transfert.EnClair = AInfosProductionFlux->EnClair();
    QByteArray octets = Producteur(AIdentConnexion, AInfosProductionFlux, transfert.Produit);
    transfert.Octets = transfert.EnClair ? std::move(octets) : DeflaterFlux(octets);
    transfert.Taille = transfert.Octets.size();
    const Cardinal ident = ++FDernierIdent;
    // The description produced travels in the answer: the answer frees it.
    AInfosFluxProduit = transfert.Produit;
    transfert.Produit = nullptr;
    AIdentTransfert = ident;
    ATailleFlux = TailleAnnoncee(transfert.Taille);
    FTransferts.insert(ident, std::move(transfert));
}

QByteArray TServiceGestionTransfertFluxServeur::DemanderFlux(Cardinal AIdentTransfert, Int64 ADebutPaquet, Int64 ATaillePaquet)
{
    const TTransfert& transfert = Transfert(AIdentTransfert);
    const Int64 taille = transfert.Octets.size();
    if (transfert.Envoi || ADebutPaquet < 0 || ATaillePaquet < 0 || ADebutPaquet > taille || ATaillePaquet > taille - ADebutPaquet)
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::SPaquetHorsFlux, {ATaillePaquet, ADebutPaquet, taille});
    ++FPaquetsServis;
    return PaquetServi(transfert.Octets.mid(qsizetype(ADebutPaquet), qsizetype(ATaillePaquet)));
}

TInfosFlux* TServiceGestionTransfertFluxServeur::SignalerTransfertFluxTermine(Cardinal AIdentTransfert, bool ATransfertReussi)
{
    FFins.append({AIdentTransfert, ATransfertReussi});
    TTransfert transfert = std::move(Transfert(AIdentTransfert));
    FTransferts.remove(AIdentTransfert);
    Liberer(transfert.Produit);
    if (!ATransfertReussi || !transfert.Envoi)
        return nullptr;
    if (transfert.Octets.size() != transfert.Taille)
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::SPaquetHorsFlux,
                                    {Int64(0), Int64(transfert.Octets.size()), transfert.Taille});
    QByteArray octets;
    if (transfert.EnClair)
        octets = std::move(transfert.Octets);
    else if (!InflaterFlux(transfert.Octets, TailleMaxFlux, octets))
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::SFluxIllisible);
    return Consommateur ? Consommateur(transfert.IdentConnexion, octets) : nullptr;
}

Cardinal TServiceGestionTransfertFluxServeur::EnvoyerInfosFlux(Cardinal AIdentConnexion, TInfosFlux* AInfosFluxProduit, Int64 ATaille)
{
    if (ATaille < 0 || ATaille > TailleMaxFlux)
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::SFluxTropGrand, {ATaille, TailleMaxFlux});
    TTransfert transfert;
    transfert.Envoi = true;
    transfert.EnClair = AInfosFluxProduit && AInfosFluxProduit->EnClair();
    transfert.IdentConnexion = AIdentConnexion;
    transfert.Taille = ATaille;
    const Cardinal ident = ++FDernierIdent;
    FTransferts.insert(ident, std::move(transfert));
    return ident;
}

void TServiceGestionTransfertFluxServeur::EnvoyerFlux(Cardinal AIdentTransfert, Int64 ADebutPaquet, Int64 ATaillePaquet,
                                                      const QByteArray& AFlux)
{
    TTransfert& transfert = Transfert(AIdentTransfert);
    // Packets come in order, each as long as it says, never beyond the size announced.
    if (!transfert.Envoi || ADebutPaquet != transfert.Octets.size() || ATaillePaquet != AFlux.size()
        || ATaillePaquet > transfert.Taille - ADebutPaquet)
        throw ETransfertFluxServeur(RS_ServiceGestionTransfertFluxServeur::SPaquetHorsFlux,
                                    {ATaillePaquet, ADebutPaquet, transfert.Taille});
    AvantPaquetRecu(++FPaquetsRecus);
    transfert.Octets.append(AFlux);
}
