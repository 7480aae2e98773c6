#include "netbase/commandes/FichierCommandes.h"

#include "netbase/commandes/NetBaseTrans.h"

void TFichierNetBaseCommandes::ExecuterCommande(const QByteArray& AFlux)
{
    if (const Ref<IRejeuCommandesFichier> rejeu = Supports<IRejeuCommandesFichier>(static_cast<IInfosNetBase*>(GetNetBase())))
        rejeu->RejouerCommande(AFlux);
}
