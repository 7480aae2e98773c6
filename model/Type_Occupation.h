#pragma once
// The week-by-place counts that the room-occupation request fills.

#include "compat/rtl/Types.h"

#include <QList>

// One row per week from week 0 to the number of weeks, one count per place
// of the week.
using TypeOccupation = QList<QList<Integer>>;

// Rows 0 to ANombreSemaines, each of ANombrePlaces zeros (no row for a
// negative count, no place for a negative number of places).
void InitialiserOccupation(TypeOccupation& AOccupation, Integer ANombreSemaines, Integer ANombrePlaces);
