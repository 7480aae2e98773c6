#pragma once
// The clocks the system reads: the 32-bit millisecond tick count (it wraps
// after about 49 days, so elapsed times are unsigned differences) and the
// local wall-clock time. Both can be replaced by a fixed clock so that
// time-stamped output and time-outs can be checked exactly; replace them
// before any other thread reads them.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Types.h"

#include <functional>

using TSourceTicks = std::function<Cardinal()>;
using TSourceMaintenant = std::function<TDateTime()>;

// Milliseconds of a steady clock, modulo 2^32.
Cardinal GetTickCount();
// The local time, as Now() gives it unless a source is installed.
TDateTime Maintenant();

// An empty function puts the system's clock back. Each answers the source it replaces.
TSourceTicks DefinirSourceTicks(TSourceTicks source);
TSourceMaintenant DefinirSourceMaintenant(TSourceMaintenant source);
