#include "admin/TableUTI_ModeleAffectationUtilisateur.h"

#include "core/containers/Ensembles.h"

TCardinalDynArray TXiModeleAffectationUtilisateur::GroupesDuModele(Cardinal ANumeroModele) const
{
    TypeEnsembleCardinal groupes;
    for (Cardinal n : AffectationsDuModele(ANumeroModele))
        if (const TypeModeleAffectationUtilisateur* a = Contenu(n))
            groupes.Add(a->NumeroGroupeUtilisateurs);
    return groupes.GetItems({});
}

TCardinalDynArray TXiModeleAffectationUtilisateur::UtilisateursDuGroupeDansModele(Cardinal ANumeroModele,
                                                                                Cardinal ANumeroGroupe) const
{
    TypeEnsembleCardinal utilisateurs;
    for (Cardinal n : AffectationsDuModele(ANumeroModele))
        if (const TypeModeleAffectationUtilisateur* a = Contenu(n); a && a->NumeroGroupeUtilisateurs == ANumeroGroupe)
            utilisateurs.Add(a->NumeroUtilisateur);
    return utilisateurs.GetItems({});
}
