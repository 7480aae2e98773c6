#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsQuelsServicesPourReleveEtBulletin.decl.h"

class TMethodesEnsembleQuelsServicesPourReleveEtBulletin : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
};
