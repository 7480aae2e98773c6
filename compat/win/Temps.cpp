#include "compat/win/Temps.h"

#include <chrono>
#include <utility>

namespace {

TSourceTicks& SourceTicks()
{
    static TSourceTicks source;
    return source;
}

TSourceMaintenant& SourceMaintenant()
{
    static TSourceMaintenant source;
    return source;
}

} // namespace

Cardinal GetTickCount()
{
    if (const TSourceTicks& source = SourceTicks())
        return source();
    const auto ecoule = std::chrono::steady_clock::now().time_since_epoch();
    return Cardinal(quint64(std::chrono::duration_cast<std::chrono::milliseconds>(ecoule).count()));
}

TDateTime Maintenant()
{
    if (const TSourceMaintenant& source = SourceMaintenant())
        return source();
    return Now();
}

TSourceTicks DefinirSourceTicks(TSourceTicks source)
{
    return std::exchange(SourceTicks(), std::move(source));
}

TSourceMaintenant DefinirSourceMaintenant(TSourceMaintenant source)
{
    return std::exchange(SourceMaintenant(), std::move(source));
}
