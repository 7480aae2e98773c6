#include "model/I_AdministresBase.h"

#include "model/TableOB_CopieUtilisateur.h"

Ref<IAdministresBase> AdministresBaseDe(TDictionnaireExtensions* ADictionnaire)
{
    Ref<IAdministresBase> resultat;
    if (ADictionnaire)
        if (Ref<IUtilisateursBase> base = ADictionnaire->Get<IAccesUtilisateursCopies>()->GetBaseUtilisateurs())
            resultat = Supports<IAdministresBase>(base);
    if (!resultat)
        throw Exception(RS_TableOB_CopieUtilisateur::SBaseUtilisateursNonAssignee);
    return resultat;
}
