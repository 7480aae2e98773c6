// Start-up of the data model layer.

#include "model/Type_Administre.h"
#include "model/Type_GestionFichiersExternes.h"
#include "model/Type_Seance.h"

void InitialiserUnite_MethodesCalendrier();

void InitialiserUnites_model()
{
    InitialiserUnite_MethodesCalendrier();
    InitialiserUnite_Type_GestionFichiersExternes();
    // Before any table describes a field of these types: the comparer
    // registry keeps its first answer.
    InitialiserUnite_Type_Administre();
    InitialiserUnite_Type_Seance();
}
