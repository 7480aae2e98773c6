#pragma once
// The parameters of the average-evolution column of a report card.

#include "model/Type_EvolutionMoyenne.decl.h"
#include "model/notes/Type_Note.h"

struct TypeParamsEvolutionMoyenne
{
    // Within this many points the average is stable; 0 to 50.
    TypeNote FTolerance = 0.0;
    TypeModeAttributionEvolution ModeAttribution{};

    // Relative to the student's average, within one point.
    void Init()
    {
        ModeAttribution = TypeModeAttributionEvolution::MAE_MoyenneEtudiant;
        SetTolerance(1.0);
    }
    TypeNote GetTolerance() const { return FTolerance; }
    // Held within 0 to 50; a value that is not a number stores 0.
    void SetTolerance(double AValeur)
    {
        if (!(AValeur > 0.0))
            FTolerance = 0.0;
        else if (AValeur >= 50.0)
            FTolerance = 50.0;
        else
            FTolerance = AValeur;
    }
};
CV_ENREGISTREMENT(TypeParamsEvolutionMoyenne, FTolerance, ModeAttribution)
