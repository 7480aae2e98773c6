#pragma once
// Questions about users that need several tables of the user base, and the
// holders of the server display requests.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "core/xi/BaseXi.h"

class TXiAffectationUtilisateur;
class TXiServeurDonnees;
class TXiServeurSecondaire;
class TXiUtilisateur;

class TRequetesUtilisateur : public TRequetesXi
{
    CV_CLASSE(TRequetesUtilisateur, TRequetesXi)

    TRequetesUtilisateur(TXiUtilisateur* AUtilisateurs, TXiGroupeUtilisateurs* AGroupes,
                         TXiAffectationUtilisateur* AAffectations, TXiServeurDonnees* AServeursDonnees)
        : FUtilisateurs(AUtilisateurs), FGroupes(AGroupes), FAffectations(AAffectations), FServeursDonnees(AServeursDonnees)
    {
    }

    // The users the administration screens offer for the group on the
    // server, in increasing order: neither the supervisor nor the guest, only
    // potential administrators for an administrator group, and none placed
    // in another group on that server. Raises EExceptionArticleInexistant
    // when the number designates no group.
    TCardinalDynArray UtilisateursAffectablesAuGroupe(Cardinal ANumeroServeurDonnees, Cardinal ANumeroGroupe) const;

    TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }

private:
    TXiUtilisateur* FUtilisateurs;
    TXiGroupeUtilisateurs* FGroupes;
    TXiAffectationUtilisateur* FAffectations;
    TXiServeurDonnees* FServeursDonnees;
};

class TRequetesVisuServeurDonnees : public TRequetesXi
{
    CV_CLASSE(TRequetesVisuServeurDonnees, TRequetesXi)

    explicit TRequetesVisuServeurDonnees(TXiServeurDonnees* AServeursDonnees) : FServeursDonnees(AServeursDonnees) {}

    TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }

private:
    TXiServeurDonnees* FServeursDonnees;
};

class TRequetesVisuServeurSecondaire : public TRequetesXi
{
    CV_CLASSE(TRequetesVisuServeurSecondaire, TRequetesXi)

    TRequetesVisuServeurSecondaire(TXiServeurDonnees* AServeursDonnees, TXiServeurSecondaire* AServeursSecondaires)
        : FServeursDonnees(AServeursDonnees), FServeursSecondaires(AServeursSecondaires)
    {
    }

    TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }
    TXiServeurSecondaire* ServeursSecondaires() const { return FServeursSecondaires; }

private:
    TXiServeurDonnees* FServeursDonnees;
    TXiServeurSecondaire* FServeursSecondaires;
};
