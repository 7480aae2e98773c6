#pragma once
// The unavailabilities and wishes that every new teacher and every new
// cohort receives, as places of the week in no particular order. The four
// fields come from ParametresOB_IndispoParDefaut.decl.toml.

#include "model/ParametresOB_IndispoParDefaut.decl.h"
#include "model/Type_GenreRessource.decl.h"

class TParametresIndispoParDefaut : public TParametresIndispoParDefaut_Base
{
    CV_CLASSE(TParametresIndispoParDefaut, TParametresIndispoParDefaut_Base)

    TParametresIndispoParDefaut() = default;

    // The four lists emptied directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    // Teachers and cohorts have their own lists; other kinds none.
    TIntegerDynArray GetIndispoParDefaut(TypeGenreRessource AGenre) const;
    TIntegerDynArray GetVoeuParDefaut(TypeGenreRessource AGenre) const;
};
