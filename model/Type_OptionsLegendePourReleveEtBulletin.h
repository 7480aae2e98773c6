#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsLegendePourReleveEtBulletin.decl.h"

class TMethodesEnsembleLegendePourReleveEtBulletin : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionLegendePourReleveEtBulletin& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
};
