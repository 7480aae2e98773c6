// Start-up of the national-language layer.

#include "compat/nls/Nls.h"

void InitialiserUnites_compat_nls()
{
}
