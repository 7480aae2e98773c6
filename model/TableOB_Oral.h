#pragma once
// At most one oral per course.

#include "model/TableOB_Cours.h"
#include "model/TableOB_Oral.decl.h"

class TXiOral : public TXiOral_Base
{
    CV_CLASSE(TXiOral, TXiOral_Base)

    using TXiOral_Base::TXiOral_Base;

    // The orals of the listed courses, ascending; courses without one skipped.
    TCardinalDynArray ListeParCours(TTableauOuvert<Cardinal> ACours) const;
    // In list order, 0 for an absent oral.
    TCardinalDynArray NumerosCours(TTableauOuvert<Cardinal> AOraux) const;
};
