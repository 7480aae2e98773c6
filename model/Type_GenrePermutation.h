#pragma once
// How courses are swapped, and the choice the course-move dialog keeps.

#include "model/Type_GenrePermutation.decl.h"

// 1: within the weeks; 2: outside them, one session; anything else:
// outside them, every session.
inline TypeGenrePermutation GenrePermutationDeChoix(Integer AChoix)
{
    switch (AChoix) {
    case 1:
        return TypeGenrePermutation::tpPermutationDansDomaine;
    case 2:
        return TypeGenrePermutation::tpPermutationHorsDomaineMonoSeance;
    default:
        return TypeGenrePermutation::tpPermutationHorsDomaineMultiSeance;
    }
}
