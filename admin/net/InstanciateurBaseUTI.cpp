#include "admin/net/InstanciateurBaseUTI.h"

#include "admin/net/AbonneNotifModificationsBaseUTI.h"
#include "admin/net/GestionnairesArticlesInitiauxUTI.h"

void TInstanciateurBaseUTIClient::CreerBases(Integer ANumero, TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI)
{
    ABaseXiUTI = Nouveau<TBaseXiUTI>(ANumero, Mode() != 0, (FFlags & 1) != 0);
    ANetBaseUTI = Nouveau<TNetBaseUTI>(ANumero, ABaseXiUTI, 0, Ref<IPersonnalisationNetBase>(this), InfosProduit());
    if (FApresCreation)
        FApresCreation->ApresCreation(ABaseXiUTI, ANetBaseUTI);
}

Ref<IInterlocuteur> TInstanciateurBaseUTIClient::InterlocuteurDesBases() const
{
    return FFournisseur ? FFournisseur->InterlocuteurDeNumero(FNumeroInterlocuteur) : Ref<IInterlocuteur>();
}

void TInstanciateurBaseUTIOBClient::CreerBases(Integer ANumero, TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI)
{
    TInstanciateurBaseUTIClient::CreerBases(ANumero, ABaseXiUTI, ANetBaseUTI);
    ANetBaseUTI->DefinirVersionEtProduit(ProduitOB, 0, 0);
    // Before the tables exist: the base installs them as it creates them.
    ANetBaseUTI->SetGestionnairesArticlesInitiaux(
        NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireServeursDonneesInitiauxMonoServeur>(ABaseXiUTI), {},
        NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireUtilisateursInitiaux>(ABaseXiUTI),
        NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireGroupesUtilisateursInitiauxOB>(ABaseXiUTI), {});
    ANetBaseUTI->SetVersionBase(ANetBaseUTI->GetVersionApplication(), false);
    TAbonneNotifModificationsBaseUTI::Creer(ABaseXiUTI, ANetBaseUTI);
}

void TInstanciateurBaseUTIOBClientGraphique::CreerBases(Integer ANumero, TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI)
{
    TInstanciateurBaseUTIOBClient::CreerBases(ANumero, ABaseXiUTI, ANetBaseUTI);
    if (ANumero == 0)
        TVerifieurDroitsUtilisateurConnecte::Creer(ABaseXiUTI, FModuleClient, FSources);
}
