#pragma once
// The half-board of the timetable: the mid-day window, the lunch break and
// the short breaks. The stored fields come from
// ParametresOB_DemiPension.decl.toml; the defaults and bounds read the time
// frame and the hour labels.

#include "model/ParametresOB_DemiPension.decl.h"
#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_Temps.h"

class TParametresDemiPension : public TParametresDemiPension_Base
{
    CV_CLASSE(TParametresDemiPension, TParametresDemiPension_Base)

    TParametresDemiPension(TParametresLibelleHeure* ALibellesHeure, TParametresTemps* ATemps)
        : TParametresDemiPension_Base(ALibellesHeure, ATemps)
    {
    }

    // For the readers that do not go through the interface.
    Integer Debut() const { return FDebut; }
    // In use for at least one kind of resource.
    bool EstActive() const;
    Integer DebutMinimum() const { return 0; }
    Integer DebutMaximum() const { return FinMaximum() - 1; }
    Integer FinMaximum() const;

    // The first place whose start label is at 12 o'clock; else the middle
    // of the day, an hour earlier when the day is long enough.
    Integer DebutParDefaut() const;
    // Two hours after the stored start, or the next place when the day ends
    // before.
    Integer FinParDefaut() const;
    // An hour, or half the window when it is shorter; at least one place.
    Integer DureeParDefaut() const;
    // Every default stored directly, the window from the time frame.
    void InitialiserParDefaut();
};
