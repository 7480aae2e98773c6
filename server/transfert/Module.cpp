#include "server/transfert/ServiceGestionTransfertFluxServeur.h"

void InitialiserUnites_serveur_transfert()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<ETransfertFluxServeur>();
}
