#pragma once
// The country the application is distributed in, as the defaults of the
// base's parameter sets read it: from the application information that the
// shell registers in the base's extension dictionary.

#include "core/trace/ServicesApplication.h"
#include "core/xi/ParametresBase.h"

// France when the set has no dictionary or the dictionary no application
// information (a base made outside the application).
TypePaysDistribution PaysDistributionDe(const TParametresBase* AParametres);
