// Start-up of the data model layer.

#include "model/Type_GestionFichiersExternes.h"

void InitialiserUnite_MethodesCalendrier();

void InitialiserUnites_model()
{
    InitialiserUnite_MethodesCalendrier();
    InitialiserUnite_Type_GestionFichiersExternes();
}
