#pragma once
// The sorted mapping of 32-bit unsigned keys to texts (ordinal, case
// sensitive value order when the reverse lookup is asked for).

#include "core/containers/Mappings.h"

using MappingCardinalString = TEMPLATE_MAPPING<Cardinal, QString, TOrdreNaturel<Cardinal>, TOrdreTexteOrdinal>;
