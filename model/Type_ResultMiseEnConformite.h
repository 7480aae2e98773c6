#pragma once
// The outcome of a conformity run.

#include "core/containers/Ensembles.h"

struct TypeResultMiseEnConformite
{
    Boolean AActionAnnulee = false;
    Cardinal ANombreCoursDepositionnes = 0;
    Cardinal ANombreGroupesModifies = 0;
    Cardinal ANombreCoursModifies = 0;
    TypeEnsembleCardinal AListeGroupeAExtraire;
    TypeEnsembleCardinal AListeCoursAExtraire;

    void Init() { *this = TypeResultMiseEnConformite(); }
};
