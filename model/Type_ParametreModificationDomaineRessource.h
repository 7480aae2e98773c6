#pragma once
// The weeks added to and taken from a resource of courses.

#include "model/Type_ParametresDiagnostic.h"

#include "core/calendar/Type_Domaine.h"

struct TypeParamModifDomaineRessource
{
    TypeDomaine DRCAAjouter;
    TypeDomaine DRCAEnlever;
    Boolean CreerSiInexistante = false;
    Boolean RemplacementRessource = false;
    TypeParametresDiagnostic ParametresDiagnostic;

    void Clear()
    {
        *this = TypeParamModifDomaineRessource();
        ParametresDiagnostic.Clear();
    }
};
CV_ENREGISTREMENT(TypeParamModifDomaineRessource, DRCAAjouter, DRCAEnlever, CreerSiInexistante, RemplacementRessource,
                  ParametresDiagnostic)
