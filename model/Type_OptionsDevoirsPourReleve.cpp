#include "model/Type_OptionsDevoirsPourReleve.h"

namespace {
using O = TypeOptionsDevoirsPourReleve;
using TEnsembleOptions = TypeEnsembleOptionDevoirsPourReleve;
} // namespace

TEnsembleOptions TMethodesEnsembleDevoirsPourReleve::ConvertirDevoirsAvant13(
    const TypeEnsembleOptionDevoirsPourReleveAvant13_0_0& AAncien)
{
    auto a = [&AAncien](int AVieux) { return AAncien.Contient(TypeOptionsDevoirsPourReleveAvant13_0_0(AVieux)); };
    TEnsembleOptions r;
    for (int v = 0; v <= 2; ++v)
        if (a(v))
            r.Inclure(O(v));
    if (a(3)) {
        r.Inclure(O::TODR_AfficherECTS);
        if (a(0))
            r.Inclure(O::TODR_AfficherMoyenneGeneraleDevoirEleve);
        if (a(2))
            r.Inclure(O::TODR_AfficherMoyenneGeneraleClasse);
    }
    for (int v = 4; v <= 7; ++v)
        if (a(v))
            r.Inclure(O(v - 1));
    return r;
}

TEnsembleOptions TMethodesEnsembleDevoirsPourReleve::ConvertirDevoirsAvant15(
    const TypeEnsembleOptionDevoirsPourReleveAvant15_0_0& AAncien)
{
    auto a = [&AAncien](int AVieux) { return AAncien.Contient(TypeOptionsDevoirsPourReleveAvant15_0_0(AVieux)); };
    TEnsembleOptions r{O::TODR_AfficherAbsencesInjustifiees};
    for (int v = 0; v <= 2; ++v)
        if (a(v))
            r.Inclure(O(v));
    if (a(3)) {
        if (a(0))
            r.Inclure(O::TODR_AfficherMoyenneGeneraleDevoirEleve);
        if (a(2))
            r.Inclure(O::TODR_AfficherMoyenneGeneraleClasse);
        if (a(11))
            r.Inclure(O::TODR_AfficherECTS).Inclure(O::TODR_AfficherECTSGeneral);
    }
    for (int v = 4; v <= 10; ++v)
        if (a(v))
            r.Inclure(O(v - 1));
    if (a(12))
        r.Inclure(O::TODR_AutoriserCorrection);
    if (a(13))
        r.Inclure(O::TODR_AfficherSeparementBonusMalus);
    return r;
}

bool TMethodesEnsembleDevoirsPourReleve::AvecLigneGeneraleReleve(const TEnsembleOptions& AOptions)
{
    auto paire = [&AOptions](O AGenerale, O ADevoir) { return AOptions.Contient(AGenerale) && AOptions.Contient(ADevoir); };
    return paire(O::TODR_AfficherMoyenneGeneraleDevoirEleve, O::TODR_AfficherMoyenneDevoirEleve) ||
        paire(O::TODR_AfficherMoyenneGeneraleClasse, O::TODR_AfficherMoyenneClasse) ||
        paire(O::TODR_AfficherECTSGeneral, O::TODR_AfficherECTS);
}
