#pragma once
// A client and the stand-in server's stream service in one process: the
// client's data-link interlocutor and the server's interlocutor, joined by
// channels that carry each message on the next turn of the event loop as
// the network would, the server's proxies loaded through the wire, and the
// interlocutor manager registered as the client's.

#include "server/transfert/ServiceGestionTransfertFluxServeur.h"

#include "tests/transport/invocation/CanalEssai.h"

#include "app/client/GestionnaireTransfertFluxClient.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/invocation/InvocateurInterlocuteur.h"

#include <optional>

namespace essai_transfert {

// The server's service with the faults a misbehaving server may show.
class TServeurFluxEssai : public TServiceGestionTransfertFluxServeur
{
    CV_CLASSE(TServeurFluxEssai, TServiceGestionTransfertFluxServeur)

    using TServiceGestionTransfertFluxServeur::TServiceGestionTransfertFluxServeur;

    std::optional<Int64> TailleAnnonceeForcee;
    // The packet of this number (from 1) is cut short by one byte.
    Integer PaquetCourt = 0;
    Integer PaquetVide = 0;
    Integer EchecAuPaquetRecu = 0;

protected:
    Int64 TailleAnnoncee(Int64 ATaille) override { return TailleAnnonceeForcee.value_or(ATaille); }
    QByteArray PaquetServi(const QByteArray& APaquet) override
    {
        if (PaquetsServis() == PaquetCourt)
            return APaquet.left(APaquet.size() - 1);
        if (PaquetsServis() == PaquetVide)
            return QByteArray();
        return APaquet;
    }
    void AvantPaquetRecu(Integer ANumero) override
    {
        if (ANumero == EchecAuPaquetRecu)
            throw ETransfertFluxServeur(QStringLiteral("Disque plein"));
    }
};

class TClientServeurFlux
{
public:
    TClientServeurFlux()
    {
        using namespace essai_invocation;
        PreparerBoucle();
        Fabrique = NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr);
        Client = NouveauRef<IInterlocuteur, TInterlocuteur>(FonctionsInterlocuteur::PublicationLienDonnees,
                                                            NouveauRef<IInterface, TConnecteurEssai>(Fabrique), false);
        Serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(FonctionsInterlocuteur::ServeurAnnonce, nullptr, false);
        Service = Nouveau<TServeurFluxEssai>(Serveur->GetListeProxies());
        CanalClient = Nouveau<TCanalEssai>();
        CanalServeur = Nouveau<TCanalEssai>();
        CanalClient->Autre = CanalServeur;
        CanalServeur->Autre = CanalClient;
        CanalClient->Local = Client;
        CanalServeur->Local = Serveur;
        static_cast<TInterlocuteur*>(ObjetDe(Client.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(CanalClient));
        static_cast<TInterlocuteur*>(ObjetDe(Serveur.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(CanalServeur));
        CanalClient->Differe = true;
        CanalServeur->Differe = true;
        Gestion = NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>();
        Gestion->Publier(Client);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Ref<IInterface>(Gestion));
        Image = InterlocuteurDeNumeroObligatoire(FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees);
        Image->ChargerProxies();
    }
    ~TClientServeurFlux()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Image = nullptr;
        Gestion = nullptr;
        CanalClient->Differe = CanalServeur->Differe = false;
        Client->SetConnecte(false);
        Serveur->SetConnecte(false);
        CanalClient->Local = nullptr;
        CanalServeur->Local = nullptr;
        QCoreApplication::processEvents();
        Liberer(CanalClient);
        Liberer(CanalServeur);
    }
    TClientServeurFlux(const TClientServeurFlux&) = delete;
    TClientServeurFlux& operator=(const TClientServeurFlux&) = delete;

    Ref<IFabriqueInvocateursInterlocuteurs> Fabrique;
    Ref<IInterlocuteur> Client;
    Ref<IInterlocuteur> Serveur;
    Ref<IInterlocuteur> Image;
    TServeurFluxEssai* Service = nullptr;
    essai_invocation::TCanalEssai* CanalClient = nullptr;
    essai_invocation::TCanalEssai* CanalServeur = nullptr;
    Ref<IGestionnaireInterlocuteurs> Gestion;
};

// Bytes that compress, of a given length.
inline QByteArray OctetsEssai(qsizetype ATaille)
{
    QByteArray octets(ATaille, Qt::Uninitialized);
    quint32 x = 12345;
    for (qsizetype i = 0; i < ATaille; ++i) {
        x = x * 1103515245u + 12345u;
        octets[i] = char((i % 97 < 40) ? 'a' + (i % 7) : (x >> 16));
    }
    return octets;
}

} // namespace essai_transfert
