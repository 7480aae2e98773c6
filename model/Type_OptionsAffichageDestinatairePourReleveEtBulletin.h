#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsAffichageDestinatairePourReleveEtBulletin.decl.h"

class TMethodesEnsembleAffichageDestinatairePourReleveEtBulletin : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
};
