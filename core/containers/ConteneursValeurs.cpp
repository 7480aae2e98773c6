#include "core/containers/ConteneursValeurs.h"

#include "compat/rtl/Exceptions.h"

void LeverErreurEtendue()
{
    throw ERangeError();
}
