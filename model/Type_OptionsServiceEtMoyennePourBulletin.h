#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsServiceEtMoyennePourBulletin.decl.h"

class TMethodesEnsembleServiceEtMoyennePourBulletin : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionServiceEtMoyennePourBulletin& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
    // Sets stored before 13.0.0 and 15.0.0. The unjustified absences are
    // always shown; the general columns follow the one general average of
    // the older form.
    static TypeEnsembleOptionServiceEtMoyennePourBulletin ConvertirServiceEtMoyenneAvant13(
        const TypeEnsembleOptionServiceEtMoyennePourBulletinAvant13_0_0& AAncien);
    static TypeEnsembleOptionServiceEtMoyennePourBulletin ConvertirServiceEtMoyenneAvant15(
        const TypeEnsembleOptionServiceEtMoyennePourBulletinAvant15_0_0& AAncien);
    // Whether a general line is shown: some general column asked together
    // with its service column.
    static bool AvecLigneGenerale(const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptions,
                                  bool AAvecPeriodesPrecedentes, bool AAvecMoyenneAnnuelle);
    static bool AvecLigneGeneraleRecapECTS(const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptions);
};
