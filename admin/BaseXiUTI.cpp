#include "admin/BaseXiUTI.h"

void TBaseXiUTI::CreerParametres()
{
    inherited::CreerParametres();
    AjouterParametres(FParametresSaisieMotsDePasse = Nouveau<TParametresSaisieMotsDePasse>());
}

void TBaseXiUTI::CreerTables()
{
    // Each table is made after those it refers to.
    AjouterTable(FModelesServeurs = Nouveau<TXiModeleServeurDonnees>());
    AjouterTable(FComptesO365 = Nouveau<TXiO365>());
    AjouterTable(FGroupes = Nouveau<TXiGroupeUtilisateurs>(FComptesO365, Byte(FOption2 ? 1 : 0)));
    AjouterTable(FServeursDonnees = Nouveau<TXiServeurDonnees>());
    AjouterTable(FServeursSecondaires = Nouveau<TXiServeurSecondaire>(FServeursDonnees));
    AjouterTable(FUtilisateurs = Nouveau<TXiUtilisateur>(FComptesO365));
    AjouterTable(FAffectations = Nouveau<TXiAffectationUtilisateur>(FGroupes, FServeursDonnees, FUtilisateurs));
    AjouterTable(FModelesAffectations = Nouveau<TXiModeleAffectationUtilisateur>(FGroupes, FModelesServeurs, FUtilisateurs));
}

void TBaseXiUTI::CreerRequetes()
{
    inherited::CreerRequetes();
    AjouterRequetes(FRequetesUtilisateur =
                        Nouveau<TRequetesUtilisateur>(FUtilisateurs, FGroupes, FAffectations, FServeursDonnees));
}

void TBaseXiUTI::CreerRequetesVisu()
{
    inherited::CreerRequetesVisu();
    AjouterRequetes(FRequetesVisuServeurDonnees = Nouveau<TRequetesVisuServeurDonnees>(FServeursDonnees));
    AjouterRequetes(FRequetesVisuServeurSecondaire =
                        Nouveau<TRequetesVisuServeurSecondaire>(FServeursDonnees, FServeursSecondaires));
}

void TBaseXiUTI::InitialiserValeursParDefaut()
{
    FParametresSaisieMotsDePasse->InitialiserParDefaut();
}

void TBaseXiUTI::InitialiserBaseVide()
{
    inherited::InitialiserBaseVide();
    InitialiserValeursParDefaut();
}

Ref<IGestionBaseUtilisateurs> GetGestionnaireBaseUtilisateurs()
{
    Ref<IGestionBaseUtilisateurs> gestionnaire;
    TSingletonDictionnaireExtensions::TryGet(gestionnaire);
    return gestionnaire;
}

TBaseXiUTI* GetBaseXiUTI()
{
    const Ref<IGestionBaseUtilisateurs> gestionnaire = GetGestionnaireBaseUtilisateurs();
    return gestionnaire ? gestionnaire->BaseXiUTI() : nullptr;
}

TXiServeurDonnees* GetTableServeursDonneesUTI()
{
    TBaseXiUTI* base = GetBaseXiUTI();
    return base ? base->ServeursDonnees() : nullptr;
}

TXiServeurSecondaire* GetTableServeursSecondairesUTI()
{
    TBaseXiUTI* base = GetBaseXiUTI();
    return base ? base->ServeursSecondaires() : nullptr;
}

TXiGroupeUtilisateurs* GetTableGroupesUtilisateursUTI()
{
    TBaseXiUTI* base = GetBaseXiUTI();
    return base ? base->Groupes() : nullptr;
}

TXiUtilisateur* GetTableUtilisateursUTI()
{
    TBaseXiUTI* base = GetBaseXiUTI();
    return base ? base->Utilisateurs() : nullptr;
}

TXiAffectationUtilisateur* GetTableAffectationsUtilisateursUTI()
{
    TBaseXiUTI* base = GetBaseXiUTI();
    return base ? base->Affectations() : nullptr;
}
