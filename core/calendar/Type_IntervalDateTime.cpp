#include "core/calendar/Type_IntervalDateTime.h"

#include <algorithm>
#include <cmath>

TDateTimeDynArray TypeIntervalDateTime::Dates() const
{
    TDateTimeDynArray dates;
    if (!EstValide() || EstVide())
        return dates;
    // A start that one day does not move (infinite, or beyond 2^53) and an
    // infinite end would never end the walk: such bounds hold no date.
    const double debut = DateDebut.Valeur();
    if (!std::isfinite(debut) || !std::isfinite(DateFin.Valeur()) || debut + 1.0 == debut)
        return dates;
    if (EstOuvert())
        throw EIntervalleOuvert();
    dates.reserve(qsizetype(std::min(std::floor(DateFin - DateDebut) + 1.0, 4096.0)));
    for (TDateTime d = DateDebut; d <= DateFin; d += 1.0)
        dates.append(d);
    return dates;
}
