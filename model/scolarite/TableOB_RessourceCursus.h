#pragma once
// The curricula a resource follows, over a period or without one.

#include "model/scolarite/TableOB_RessourceCursus.decl.h"

class TXiRessourceCursus : public TXiRessourceCursus_Base
{
    CV_CLASSE(TXiRessourceCursus, TXiRessourceCursus_Base)

    using TXiRessourceCursus_Base::TXiRessourceCursus_Base;

    // The curriculum of the resource's first assignment (by article number)
    // over that period; 0 when none.
    Cardinal CursusDeLaRessourcePourPeriode(Cardinal ARessource, Cardinal APeriode) const;
    // Ascending without repeats: the resources that follow the curriculum.
    TCardinalDynArray RessourcesDuCursus(Cardinal ACursus) const;
};
