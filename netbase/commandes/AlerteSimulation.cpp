#include "netbase/commandes/AlerteSimulation.h"

#include "compat/win/BoiteMessage.h"

bool TServiceAlerteTransactionSimulationClient::ExecuterService()
{
    if (!(FModeExclusif && FModeExclusif()) && FNetBase && FNetBase->EnSimulation())
        BoiteMessage(QString(), RS_AlerteSimulation::SAlerte.Texte(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    return true;
}

TGestionAlerteTransactionSimulationClient::TGestionAlerteTransactionSimulationClient(TNetBaseTrans* ANetBase,
                                                                                     TEtatModeExclusif AModeExclusif)
    : FService(NouveauRef<IServiceCalvern, TServiceAlerteTransactionSimulationClient>(ANetBase, std::move(AModeExclusif)))
{
    if (ANetBase && ANetBase->BaseXi())
        ANetBase->BaseXi()->EnregistrerObjet(this, true);
    TServicesApplication::Ajouter(FService, TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent, true);
}

TGestionAlerteTransactionSimulationClient::~TGestionAlerteTransactionSimulationClient()
{
    FService->SetActif(false);
    TServicesApplication::Enlever(FService);
}
