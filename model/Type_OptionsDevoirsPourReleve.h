#pragma once
// The option set of its unit, and its stored form as a Cardinal.

#include "model/Type_OptionsDevoirsPourReleve.decl.h"

class TMethodesEnsembleDevoirsPourReleve : public TClasseNonInstanciable
{
public:
    // The set's bytes as an unsigned 32-bit number (bit i = value i).
    static Cardinal EnsembleVersCardinal(const TypeEnsembleOptionDevoirsPourReleve& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
    // Sets stored before 13.0.0 and 15.0.0.
    static TypeEnsembleOptionDevoirsPourReleve ConvertirDevoirsAvant13(
        const TypeEnsembleOptionDevoirsPourReleveAvant13_0_0& AAncien);
    static TypeEnsembleOptionDevoirsPourReleve ConvertirDevoirsAvant15(
        const TypeEnsembleOptionDevoirsPourReleveAvant15_0_0& AAncien);
    static bool AvecLigneGeneraleReleve(const TypeEnsembleOptionDevoirsPourReleve& AOptions);
};
