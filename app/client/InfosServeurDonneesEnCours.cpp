#include "app/client/InfosServeurDonneesEnCours.h"

#include "transport/orders/EnvoiHost.h"

namespace {

class TAbonneInfosServeurDonneesEnCours : public TObjetInterfacable, public virtual IAbonneEvenementsBaseUtilisateurs
{
    CV_CLASSE(TAbonneInfosServeurDonneesEnCours, TObjetInterfacable)
    CV_INTERFACES(TAbonneInfosServeurDonneesEnCours, IAbonneEvenementsBaseUtilisateurs)

    explicit TAbonneInfosServeurDonneesEnCours(TInfosServeurDonneesEnCours* AInfos)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FInfos(AInfos)
    {
    }
    void ChangementsExecutes() override
    {
        if (FInfos)
            FInfos->SurChangementsExecutes();
    }
    void BaseDetachee() override
    {
        if (FInfos)
            FInfos->SurBaseDetachee();
    }
    void Oublier() { FInfos = nullptr; }

private:
    TInfosServeurDonneesEnCours* FInfos;
};

} // namespace

TInfosServeurDonneesEnCours::TInfosServeurDonneesEnCours(Byte AMode, const Ref<IGestionNetBaseUtilisateurs>& AGestionBaseUtilisateurs,
                                                         const Ref<IFournisseurNomServeur>& AFournisseurNom,
                                                         TGestionnaireInvocateursMultiples* AEvenements)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FMode(AMode), FGestion(AGestionBaseUtilisateurs),
      FFournisseurNom(AFournisseurNom), FEvenements(AEvenements)
{
    if (FGestion) {
        FAbonne = NouveauRef<IAbonneEvenementsBaseUtilisateurs, TAbonneInfosServeurDonneesEnCours>(this);
        FGestion->AbonnerEvenements(FAbonne);
    }
    if (FEvenements) {
        FEvenements->GetInvocateur<TEvenementReceptionHostServeur>()->Abonner(
            TEvenementReceptionHostServeur::De<&TInfosServeurDonneesEnCours::SurReceptionHost>(this));
        FEvenements->GetInvocateur<TEvenementChangementActivationTcp>()->Abonner(
            TEvenementChangementActivationTcp::De<&TInfosServeurDonneesEnCours::SurChangementActivationTcp>(this));
    }
}

TInfosServeurDonneesEnCours::~TInfosServeurDonneesEnCours()
{
    if (FEvenements) {
        FEvenements->GetInvocateur<TEvenementReceptionHostServeur>()->Desabonner(
            TEvenementReceptionHostServeur::De<&TInfosServeurDonneesEnCours::SurReceptionHost>(this));
        FEvenements->GetInvocateur<TEvenementChangementActivationTcp>()->Desabonner(
            TEvenementChangementActivationTcp::De<&TInfosServeurDonneesEnCours::SurChangementActivationTcp>(this));
    }
    if (FAbonne) {
        static_cast<TAbonneInfosServeurDonneesEnCours*>(ObjetDe(FAbonne.Get()))->Oublier();
        if (FGestion)
            FGestion->DesabonnerEvenements(FAbonne);
    }
}

Cardinal TInfosServeurDonneesEnCours::SetNumeroServeurDonnees(Cardinal ANumero)
{
    FNumero = ANumero;
    FIdentServeurAnnonce = FGestion ? FGestion->IdentServeurDonnees(ANumero) : 0;
    return FIdentServeurAnnonce;
}

void TInfosServeurDonneesEnCours::SurReceptionHost(TypeDefinitionProtocole AProtocole, TEnvoiHostServeur* AHost, Integer)
{
    // A discovery answer over UDP is not the server of the connection.
    if (AProtocole != TypeDefinitionProtocole::TCP || !AHost)
        return;
    FIdentServeurAnnonce = AHost->IdentServeurDonnees;
    FIdentifiantBase = AHost->IdentifiantBase;
}

void TInfosServeurDonneesEnCours::SurChangementActivationTcp(bool AActif)
{
    if (!AActif)
        FIdentServeurAnnonce = 0;
}

void TInfosServeurDonneesEnCours::SurChangementsExecutes()
{
    if (!FGestion)
        return;
    switch (FMode) {
    case 0:
    case 3:
        FNumero = FGestion->ServeurDonneesCourant();
        break;
    case 2:
        FNumero = FFournisseurNom ? FGestion->ServeurDonneesDeNom(FFournisseurNom->NomServeur()) : FGestion->ServeurDonneesCourant();
        break;
    case 1:
    case 4:
    case 6:
        if (FIdentServeurAnnonce != 0)
            FNumero = FGestion->ServeurDonneesDeIdent(FIdentServeurAnnonce);
        break;
    default:
        break;
    }
}
