// Start-up of the text helpers.

#include "core/text/Chaines.h"

void InitialiserUnites_core_text()
{
}
