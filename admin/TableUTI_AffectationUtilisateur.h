#pragma once
// The assignments of users to groups on data servers, and the questions the
// rights of the whole program rest on: in which group, and so with which
// access level, does a user work on a server. The supervisor works in the
// administrator group everywhere without an assignment; the guest may reach
// every server and administers none.

#include "admin/Types_BaseUtilisateurs.decl.h"

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base
{
    CV_CLASSE(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)

    TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiServeurDonnees* AServeursDonnees,
                              TXiUtilisateur* AUtilisateurs)
        : TXiAffectationUtilisateur_Base(AGroupes, AServeursDonnees, AUtilisateurs)
    {
    }

    // 0 and the empty record when the user has no assignment on the server.
    Cardinal ChercherAffectationEtLire(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees,
                                       TypeAffectationUtilisateur& AAffectation) const;
    bool EstGroupeSansAffectation(Cardinal ANumeroGroupe) const;
    // In the order of the group index.
    TCardinalDynArray UtilisateursDuGroupeSurServeur(Cardinal ANumeroGroupe, Cardinal ANumeroServeurDonnees) const;

    // The administrator group for the supervisor, else the group of the
    // user's assignment on the server; 0 when none.
    Cardinal GetNumeroGroupe(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const;
    // The same, with the group's record; raises EExceptionArticleInexistant
    // when that number designates no group.
    Cardinal GetGroupe(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees,
                       TypeGroupeUtilisateurs& AGroupe) const;
    // GA_Consult for an unknown user and for a user without a group.
    TypeGenreAutorisation GetAutorisation(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const;
    bool EstAdministrateurSurUnServeur(Cardinal ANumeroUtilisateur) const;
    bool EstAdministrateurDuServeur(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const;
    bool PeutAccederAuServeur(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const;
    bool EstAffecte(Cardinal ANumeroUtilisateur) const;

private:
    bool EstSuperviseur(Cardinal ANumeroUtilisateur) const;
    bool EstInvite(Cardinal ANumeroUtilisateur) const;
    // The level of an existing group; false for a number that designates none.
    bool AutorisationDuGroupe(Cardinal ANumeroGroupe, TypeGenreAutorisation& AAutorisation) const;
};
