#include "admin/RequetesUtilisateur.h"

#include "admin/TableUTI_AffectationUtilisateur.h"
#include "admin/TableUTI_GroupeUtilisateurs.h"
#include "admin/TableUTI_Utilisateur.h"

TCardinalDynArray TRequetesUtilisateur::UtilisateursAffectablesAuGroupe(Cardinal ANumeroServeurDonnees,
                                                                        Cardinal ANumeroGroupe) const
{
    // Asked once, so that an unknown group raises even in an empty base.
    const bool groupeAdministrateur = FGroupes->EstGroupeAdministrateur(ANumeroGroupe);
    TCardinalDynArray resultat;
    for (Cardinal n : FUtilisateurs->GetNumerosArticles()) {
        const TypeUtilisateur* u = FUtilisateurs->Contenu(n);
        if (!u || (groupeAdministrateur && !u->AdminPotentiel))
            continue;
        if (n == FUtilisateurs->NumeroSuperviseur() || n == FUtilisateurs->NumeroInvite())
            continue;
        const Cardinal groupe = FAffectations->GetNumeroGroupe(n, ANumeroServeurDonnees);
        if (groupe == 0 || groupe == ANumeroGroupe)
            resultat.append(n);
    }
    return resultat;
}
