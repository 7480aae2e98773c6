#pragma once
// Article numbers, each with its date intervals.

#include "core/calendar/IntervallesDateTime.h"

using TypeCardinalArrayOfTIntervalDynArray = QList<TypeCardinalArrayOfTInterval>;

// A number with exactly the intervals given.
TypeCardinalArrayOfTInterval CreerCardinalArrayOfTInterval(Cardinal ANumero,
                                                           TTableauOuvert<TypeIntervalDateTime> AIntervals);
// The numbers of the records, ascending, each once.
TCardinalDynArray NumerosDeTypeCardinalArrayOfTInterval(const TypeCardinalArrayOfTIntervalDynArray& AListe);
