#pragma once
// The stand-in data server: its user base in the data folder, the hub that
// accepts the clients' connections (connection identifiers, host
// announcements, heartbeats) and the published services: the login over
// the user base and the stream transfers.

#include "server/core/BaseUtilisateursServeur.h"
#include "server/core/InvocationServeur.h"
#include "server/core/OptionsServeur.h"

#include "server/transfert/ServiceGestionTransfertFluxServeur.h"

#include "transport/orders/CommunicationTcp.h"

// The name of the user base in the data folder.
inline constexpr QLatin1StringView cNomFichierProfils("orbalis.profils");

class TServeurOrbalis
{
public:
    TServeurOrbalis();
    ~TServeurOrbalis();
    TServeurOrbalis(const TServeurOrbalis&) = delete;
    TServeurOrbalis& operator=(const TServeurOrbalis&) = delete;

    // Prepares the data folder, opens or makes the user base (with the
    // passwords AMotsDePasse gives when the base is made) and listens.
    // Answers the refusal's message, empty when listening.
    QString Demarrer(const TypeOptionsServeur& AOptions, const TMotsDePasseDemonstration& AMotsDePasse);
    void Arreter();

    // The port listened on (the system's choice for port 0).
    quint16 Port() const;
    TCommunicationTcpServeur* Hub() const { return FHub; }
    TBaseUtilisateursServeur& BaseUtilisateurs() { return FBase; }
    TServiceLoginServeur* ServiceLogin() const { return FLogin; }
    TListeProxiesServicesInvocables* Proxies() const { return FProxies; }
    TInvocationServeur* Invocation() const { return FInvocation.get(); }

private:
    void RemplirHost(TObject* ASender, Integer AIdentConnexion, TEnvoiHostServeur* AHost);
    bool HostClientRecu(TObject* ASender, Integer AIdentConnexion, const TypeAdresseDistante& AAdresse, TEnvoiHostClient* AHost);
    void ChangementTable(Cardinal AIdentServeurDonnees, TypeGenreChangementTableCommunication AChangement,
                         const TypeTableauInfosConnexions& AInfosConnexions);

    TypeOptionsServeur FOptions;
    TBaseUtilisateursServeur FBase;
    TListeProxiesServicesInvocables* FProxies = nullptr;
    TServiceLoginServeur* FLogin = nullptr;
    Ref<IServiceLoginCalvern> FLoginTenu;
    TServiceGestionTransfertFluxServeur* FTransfert = nullptr;
    Ref<IServiceGestionTransfertFlux> FTransfertTenu;
    TCommunicationTcpServeur* FHub = nullptr;
    std::unique_ptr<TInvocationServeur> FInvocation;
};

// A password drawn at random (16 letters and digits).
QString MotDePasseAleatoire();
