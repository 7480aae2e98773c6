#pragma once
// A student's lateness at one place of one week.

#include "model/scolarite/TableOB_RetardEleve.decl.h"

class TXiRetardEleve : public TXiRetardEleve_Base
{
    CV_CLASSE(TXiRetardEleve, TXiRetardEleve_Base)

    using TXiRetardEleve_Base::TXiRetardEleve_Base;

    TCardinalDynArray ListeParModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const;
    // Ascending.
    TCardinalDynArray ListeParElevesSemainePlace(const TCardinalDynArray& AEleves, Cardinal ASemaine, Integer APlace) const;
};
