#pragma once
// The group assignments kept by the server models.

#include "admin/Types_BaseUtilisateurs.decl.h"

class TXiModeleAffectationUtilisateur : public TXiModeleAffectationUtilisateur_Base
{
    CV_CLASSE(TXiModeleAffectationUtilisateur, TXiModeleAffectationUtilisateur_Base)

    TXiModeleAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiModeleServeurDonnees* AModeles,
                                    TXiUtilisateur* AUtilisateurs)
        : TXiModeleAffectationUtilisateur_Base(AGroupes, AModeles, AUtilisateurs)
    {
    }

    // Each group once, in increasing order.
    TCardinalDynArray GroupesDuModele(Cardinal ANumeroModele) const;
    // Each user once, in increasing order.
    TCardinalDynArray UtilisateursDuGroupeDansModele(Cardinal ANumeroModele, Cardinal ANumeroGroupe) const;
};
