#pragma once
// The labels of the sequences of a day ("1", "2", ...) shown on the rows of
// timetable grids, with whether each is shown on screen and in print. Only
// the ranks below the hours per day of the time frame are in use; the
// others keep what they hold. The five stored fields come from
// ParametresOB_LibelleSequence.decl.toml.

#include "model/ParametresOB_LibelleSequence.decl.h"
#include "model/ParametresOB_Temps.h"

#include "compat/rtl/Types.h"

#include <QStringList>

// Ranks of sequences in a day.
inline constexpr Integer CNombreRangsSequence = 24;

class TParametresLibelleSequence : public TParametresLibelleSequence_Base
{
    CV_CLASSE(TParametresLibelleSequence, TParametresLibelleSequence_Base)

    explicit TParametresLibelleSequence(TParametresTemps* AParametresTemps)
        : TParametresLibelleSequence_Base(AParametresTemps)
    {
    }

    // The ranks in use labelled with their number, all shown, stored
    // directly; the other ranks left as they are.
    void InitialiserParDefaut();
    TIntegerDynArray RangsVisiblesEcranKrt() const;
    TIntegerDynArray RangsVisiblesImpressionKrt() const;
    TIntegerDynArray RangsVisiblesEcranPlanning() const;
    TIntegerDynArray RangsVisiblesImpressionPlanning() const;
    // The labels of the ranks in use, in rank order.
    QStringList ListeLibelles() const;

private:
    // The ranks in use: the hours per day, kept within the 24 ranks that
    // the fields have whatever the time frame holds.
    Integer NombreRangs() const;
    template <class F>
    TIntegerDynArray RangsVisibles(F AVisible) const;
};
