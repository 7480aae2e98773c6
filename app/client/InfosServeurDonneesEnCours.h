#pragma once
// Which data server of the user base the client works with: the one whose
// host announcement came with its last TCP connection. The number of its
// article is recomputed from the user base after each batch of changes,
// by the rule of the mode.

#include "app/client/I_GestionNetBaseUtilisateurs.h"

#include "transport/client/ClientServeur.h"

struct IInfosServeurDonneesEnCours : virtual IInterface
{
    CV_INTERFACE(IInfosServeurDonneesEnCours, IInterface, "{B9B2F7D7-1DFB-449C-914E-C2D6F21136C0}")
    virtual Cardinal GetNumeroServeurDonnees() = 0;
    virtual QString GetIdentifiantBase() = 0;
    // Makes the article current; answers the identifier the user base gives for it.
    virtual Cardinal SetNumeroServeurDonnees(Cardinal ANumero) = 0;
};

// Gives the name of the server to follow (mode 2).
struct IFournisseurNomServeur : virtual IInterface
{
    CV_INTERFACE(IFournisseurNomServeur, IInterface, "{C1448D44-A4CF-4CBE-82B4-9923D1F7F7A7}")
    virtual QString NomServeur() = 0;
};

class TInfosServeurDonneesEnCours : public TObjetInterfacable, public virtual IInfosServeurDonneesEnCours
{
    CV_CLASSE(TInfosServeurDonneesEnCours, TObjetInterfacable)
    CV_INTERFACES(TInfosServeurDonneesEnCours, IInfosServeurDonneesEnCours)

    // AEvenements: the event hub of the data client module (not owned, may be nil).
    TInfosServeurDonneesEnCours(Byte AMode, const Ref<IGestionNetBaseUtilisateurs>& AGestionBaseUtilisateurs,
                                const Ref<IFournisseurNomServeur>& AFournisseurNom, TGestionnaireInvocateursMultiples* AEvenements);
    ~TInfosServeurDonneesEnCours() override;

    Cardinal GetNumeroServeurDonnees() override { return FNumero; }
    QString GetIdentifiantBase() override { return FIdentifiantBase; }
    Cardinal SetNumeroServeurDonnees(Cardinal ANumero) override;

    Cardinal IdentServeurAnnonce() const { return FIdentServeurAnnonce; }

    // The events, as the hub and the user base deliver them.
    void SurReceptionHost(TypeDefinitionProtocole AProtocole, TEnvoiHostServeur* AHost, Integer AIdentConnexion);
    void SurChangementActivationTcp(bool AActif);
    void SurChangementsExecutes();
    void SurBaseDetachee() { FNumero = 0; }

private:
    Byte FMode;
    Ref<IGestionNetBaseUtilisateurs> FGestion;
    Ref<IFournisseurNomServeur> FFournisseurNom;
    Ref<IAbonneEvenementsBaseUtilisateurs> FAbonne;
    TGestionnaireInvocateursMultiples* FEvenements;
    Cardinal FNumero = 0;
    Cardinal FIdentServeurAnnonce = 0;
    QString FIdentifiantBase;
};
