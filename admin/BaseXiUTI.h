#pragma once
// The user base object: its tables in their creation order, its parameters
// and queries; and the accessors through which the rest of the program
// reaches the user base the manager holds. The accessors keep no reference:
// each call asks the manager again, and answers none while there is none.

#include "admin/ParametresSaisieMotsDePasse.h"
#include "admin/RequetesUtilisateur.h"
#include "admin/TableUTI_AffectationUtilisateur.h"
#include "admin/TableUTI_GroupeUtilisateurs.h"
#include "admin/TableUTI_ModeleAffectationUtilisateur.h"
#include "admin/TableUTI_ModeleServeurDonnees.h"
#include "admin/TableUTI_O365.h"
#include "admin/TableUTI_ServeurDonnees.h"
#include "admin/TableUTI_ServeurSecondaire.h"
#include "admin/TableUTI_Utilisateur.h"

#include "core/xi/BaseXi.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"

class TBaseXiUTI : public TBaseXi
{
    CV_CLASSE(TBaseXiUTI, TBaseXi)

    // AOption2: the administrator group is designated rather than found
    // among the groups of level GA_Admin.
    TBaseXiUTI(Integer ANumero, bool AOption1, bool AOption2)
        : TBaseXi(ANumero), FOption1(AOption1), FOption2(AOption2)
    {
    }

    // The values of a new, empty user base.
    void InitialiserValeursParDefaut();
    void InitialiserBaseVide() override;

    bool Option1() const { return FOption1; }
    bool Option2() const { return FOption2; }
    TParametresSaisieMotsDePasse* ParametresSaisieMotsDePasse() const { return FParametresSaisieMotsDePasse; }
    TRequetesUtilisateur* RequetesUtilisateur() const { return FRequetesUtilisateur; }
    TRequetesVisuServeurDonnees* RequetesVisuServeurDonnees() const { return FRequetesVisuServeurDonnees; }
    TRequetesVisuServeurSecondaire* RequetesVisuServeurSecondaire() const { return FRequetesVisuServeurSecondaire; }
    TXiAffectationUtilisateur* Affectations() const { return FAffectations; }
    TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
    TXiModeleAffectationUtilisateur* ModelesAffectations() const { return FModelesAffectations; }
    TXiModeleServeurDonnees* ModelesServeurs() const { return FModelesServeurs; }
    TXiO365* ComptesO365() const { return FComptesO365; }
    TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }
    TXiServeurSecondaire* ServeursSecondaires() const { return FServeursSecondaires; }
    TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }

protected:
    void CreerParametres() override;
    void CreerTables() override;
    void CreerRequetes() override;
    void CreerRequetesVisu() override;

private:
    bool FOption1;
    bool FOption2;
    TParametresSaisieMotsDePasse* FParametresSaisieMotsDePasse = nullptr;
    TRequetesUtilisateur* FRequetesUtilisateur = nullptr;
    TRequetesVisuServeurDonnees* FRequetesVisuServeurDonnees = nullptr;
    TRequetesVisuServeurSecondaire* FRequetesVisuServeurSecondaire = nullptr;
    TXiAffectationUtilisateur* FAffectations = nullptr;
    TXiGroupeUtilisateurs* FGroupes = nullptr;
    TXiModeleAffectationUtilisateur* FModelesAffectations = nullptr;
    TXiModeleServeurDonnees* FModelesServeurs = nullptr;
    TXiO365* FComptesO365 = nullptr;
    TXiServeurDonnees* FServeursDonnees = nullptr;
    TXiServeurSecondaire* FServeursSecondaires = nullptr;
    TXiUtilisateur* FUtilisateurs = nullptr;
};

// None of these raises; each answers nil when no manager is registered or
// it holds no base.
Ref<IGestionBaseUtilisateurs> GetGestionnaireBaseUtilisateurs();
TBaseXiUTI* GetBaseXiUTI();
TXiServeurDonnees* GetTableServeursDonneesUTI();
TXiServeurSecondaire* GetTableServeursSecondairesUTI();
TXiGroupeUtilisateurs* GetTableGroupesUtilisateursUTI();
TXiUtilisateur* GetTableUtilisateursUTI();
TXiAffectationUtilisateur* GetTableAffectationsUtilisateursUTI();
