#pragma once
// The weeks and sessions added to and taken from courses.

#include "model/Type_ParametresDiagnostic.h"

#include "core/calendar/Type_Domaine.h"

struct TypeParamModifExistenceCours
{
    TypeDomaine DPAAjouter;
    TypeDomaine DPAEnlever;
    TypeDomaine DCAAjouter;
    TypeDomaine DCAEnlever;
    Boolean RemplacementPeriode = false;
    Integer NouvNbSeances = 0;
    Boolean LeVerrouillageEstActif = false;
    Boolean PlacementSurJourFerie = false;
    Integer PlaceFutur = 0;
    Boolean OnForcePlacementCours = false;
    Boolean DeplacementDomaineAEnleverVersDomaineAJouter = false;
    TypeDomaine PeriodeAffichage;
    TypeParametresDiagnostic ParametresDiagnostic;

    void Clear()
    {
        *this = TypeParamModifExistenceCours();
        ParametresDiagnostic.Clear();
    }
};
CV_ENREGISTREMENT(TypeParamModifExistenceCours, DPAAjouter, DPAEnlever, DCAAjouter, DCAEnlever, RemplacementPeriode,
                  NouvNbSeances, LeVerrouillageEstActif, PlacementSurJourFerie, PlaceFutur, OnForcePlacementCours,
                  DeplacementDomaineAEnleverVersDomaineAJouter, PeriodeAffichage, ParametresDiagnostic)
