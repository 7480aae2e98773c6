#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsAffichageServiceCommunPourReleveEtBulletin.decl.h"

class TMethodesEnsembleOptionsAffichageServiceCommunPourReleveEtBulletin : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionsAffichageServiceCommunPourReleveEtBulletin& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
};
