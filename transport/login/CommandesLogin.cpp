#include "transport/login/CommandesLogin.h"

void TSignalerEnvoisChiffres::Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange)
{
    if (ACible)
        ACible->ChiffrerReception(AInfosEchange.IdentConnexion);
}
