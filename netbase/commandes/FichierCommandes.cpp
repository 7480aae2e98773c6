#include "netbase/commandes/FichierCommandes.h"

void TFichierNetBaseCommandes::ExecuterCommande(const QByteArray& AFlux)
{
    TNetBase* base = GetNetBase();
    TCommandeModification* commande = TFluxCommandes::LireCommande(AFlux, base ? base->ContexteSerialisation() : Ref<IContexteSerialisation>());
    try {
        commande->Executer();
    } catch (...) {
        Liberer(commande);
        throw;
    }
    Liberer(commande);
}
