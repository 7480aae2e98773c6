#pragma once
// A rectangle of places of a timetable grid (days by time slots), and the
// linear index of a place inside it: what the per-place containers need of
// the placement engine's grid.

#include "compat/rtl/Types.h"

struct TypeCoordGrille
{
    Integer Jour = 0;
    Integer Horaire = 0;

    friend constexpr bool operator==(const TypeCoordGrille&, const TypeCoordGrille&) = default;
};

struct TypeGrille
{
    TypeCoordGrille FCoordDebut;
    TypeCoordGrille FCoordFin;
    Integer FNbJours = 0;
    Integer FNbHoraires = 0;

    Integer NbCases() const { return FNbJours * FNbHoraires; }

    // The index of a place inside the grid (time slots of a day follow
    // each other); false, AIndex unchanged, for a place outside it.
    Boolean _Lineariser(const TypeCoordGrille& ACoord, Integer& AIndex) const
    {
        const Int64 dJ = Int64(ACoord.Jour) - FCoordDebut.Jour;
        const Int64 dH = Int64(ACoord.Horaire) - FCoordDebut.Horaire;
        if (dJ < 0 || dJ >= FNbJours || dH < 0 || dH >= FNbHoraires)
            return false;
        AIndex = Integer(dH + dJ * FNbHoraires);
        return true;
    }
};
