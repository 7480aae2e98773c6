#pragma once
// What a placement search accepts.

#include "model/Type_Symptome.decl.h"

struct TypeParametresDiagnostic
{
    TypeSymptomes FSymptomesAcceptes;
    Boolean TotalementLibres = false;

    // The symptoms a search accepts by default: neither occupation, nor
    // unavailability of a resource, nor wishes, nor places outside the grid.
    void Clear();
    // The accepted symptoms with no symptom and both wishes.
    TypeSymptomes SymptomesAcceptesAvecVoeux() const;
};
CV_ENREGISTREMENT(TypeParametresDiagnostic, FSymptomesAcceptes, TotalementLibres)
