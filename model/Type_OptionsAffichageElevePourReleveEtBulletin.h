#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsAffichageElevePourReleveEtBulletin.decl.h"

class TMethodesEnsembleAffichageElevePourReleveEtBulletin : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
    // A set stored before 14.0.0: its eight values keep their numbers.
    static TypeEnsembleOptionAffichageElevePourReleveEtBulletin ConvertirAffichageEleveAvant14(
        const TypeEnsembleOptionAffichageElevePourReleveEtBulletinAvant14_0_0& AAncien);
};
