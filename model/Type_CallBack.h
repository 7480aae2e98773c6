#pragma once
// A method of an object without arguments or result, to which column
// descriptions publish their edit and commit notifications.

#include "compat/rtl/Methode.h"

using TCallbackMethod = TMethode<void()>;
