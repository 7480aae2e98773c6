#pragma once
// The parameters of the grid configuration window.

#include "model/Type_OngletConfigurationPlanning.decl.h"
#include "model/Type_ParametrageFicheConfigurationGrille.decl.h"
#include "model/Type_RessourceEx.h"

struct TypeParametrageFicheConfigurationGrille
{
    Boolean FAvecOngletGrille = false;
    Boolean FAvecOngletCours = false;
    Boolean FAvecOngletDiagnostic = false;
    Boolean FAvecHintGrilleVisible = false;
    Boolean FAvecLibelleHoraireVisible = false;
    Boolean FAvecOngletGrilleNombreJourMaximunVisible = false;
    TypeParametreTypeGrille FParametreTypeGrille{};
    QString FTexteTranche;
    QString FTexteHoraire;
    TypeGenreRessourceEx FGenreOngletCours{};
    TypeParametreTranche FTypeTranche{};
    Boolean FAvecDureeHebdo = false;
    TypeOngletConfigurationPlanning FOngletActif{};
};
CV_ENREGISTREMENT(TypeParametrageFicheConfigurationGrille, FAvecOngletGrille, FAvecOngletCours, FAvecOngletDiagnostic,
                  FAvecHintGrilleVisible, FAvecLibelleHoraireVisible, FAvecOngletGrilleNombreJourMaximunVisible,
                  FParametreTypeGrille, FTexteTranche, FTexteHoraire, FGenreOngletCours, FTypeTranche, FAvecDureeHebdo,
                  FOngletActif)
