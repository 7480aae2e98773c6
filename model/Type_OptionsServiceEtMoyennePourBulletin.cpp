#include "model/Type_OptionsServiceEtMoyennePourBulletin.h"

namespace {

using O = TypeOptionsServiceEtMoyennePourBulletin;
using TEnsembleOptions = TypeEnsembleOptionServiceEtMoyennePourBulletin;

// The forms before 13.0.0 and before 15.0.0 share their first eighteen
// values; the later one gives 1 alone, then four more values.
template <class E>
TEnsembleOptions Convertir(const TSetOf<E, 0, NombreValeursEnum<E>() - 1>& AAncien, bool AAvant15)
{
    auto a = [&AAncien](int AVieux) { return AAncien.Contient(E(AVieux)); };
    TEnsembleOptions r{O::TOSMB_AfficherAbsencesInjustifiees};
    for (int v = 0; v <= 10; ++v)
        if (a(v))
            r.Inclure(O(v));
    if (a(1) && !AAvant15)
        r.Inclure(O::TOSMB_AfficherCoefficientsServices).Inclure(O::TOSMB_AfficherCoefficientsSousServices);
    if (a(11)) {
        const std::pair<int, O> generales[] = {{3, O::TOSMB_AfficherMoyenneGeneraleEleve},
                                               {6, O::TOSMB_AfficherMoyenneGeneraleClasse},
                                               {8, O::TOSMB_AfficherMoyenneGeneralePrecedente},
                                               {9, O::TOSMB_AfficherMoyenneGeneraleAnnuelle},
                                               {10, O::TOSMB_AfficherMoyenneGeneraleRang},
                                               {0, O::TOSMB_AfficherECTSGeneral}};
        for (const auto& [vieux, general] : generales)
            if (a(vieux))
                r.Inclure(general);
    }
    const std::pair<int, O> suivants[] = {{12, O::TOSMB_AfficherAppreciations},
                                          {13, O::TOSMB_AfficherCoefficientsServices},
                                          {14, O::TOSMB_AfficherCoefficientsSousServices},
                                          {16, O::TOSMB_AutoriserCorrection},
                                          {17, O::TOSMB_AfficherMoyennesParGenre},
                                          {18, O::TOSMB_AfficherEvolutionEleve},
                                          {19, O::TOSMB_AfficherSeparementBonusMalus},
                                          {20, O::TOSMB_AfficherNiveau},
                                          {21, O::TOSMB_AfficherNiveauSeul}};
    for (const auto& [vieux, actuel] : suivants)
        if (vieux < NombreValeursEnum<E>() && a(vieux))
            r.Inclure(actuel);
    return r;
}

bool Paire(const TEnsembleOptions& A, O AGenerale, O AService)
{
    return A.Contient(AGenerale) && A.Contient(AService);
}

} // namespace

TEnsembleOptions TMethodesEnsembleServiceEtMoyennePourBulletin::ConvertirServiceEtMoyenneAvant13(
    const TypeEnsembleOptionServiceEtMoyennePourBulletinAvant13_0_0& AAncien)
{
    return Convertir(AAncien, false);
}

TEnsembleOptions TMethodesEnsembleServiceEtMoyennePourBulletin::ConvertirServiceEtMoyenneAvant15(
    const TypeEnsembleOptionServiceEtMoyennePourBulletinAvant15_0_0& AAncien)
{
    return Convertir(AAncien, true);
}

bool TMethodesEnsembleServiceEtMoyennePourBulletin::AvecLigneGenerale(const TEnsembleOptions& AOptions,
                                                                      bool AAvecPeriodesPrecedentes,
                                                                      bool AAvecMoyenneAnnuelle)
{
    return Paire(AOptions, O::TOSMB_AfficherMoyenneGeneraleEleve, O::TOSMB_AfficherMoyenneEleve) ||
        Paire(AOptions, O::TOSMB_AfficherMoyenneGeneraleClasse, O::TOSMB_AfficherMoyenneClasse) ||
        (AAvecPeriodesPrecedentes &&
         Paire(AOptions, O::TOSMB_AfficherMoyenneGeneralePrecedente, O::TOSMB_AfficherMoyennesPeriodesPrecedentes)) ||
        (AAvecMoyenneAnnuelle &&
         Paire(AOptions, O::TOSMB_AfficherMoyenneGeneraleAnnuelle, O::TOSMB_AfficherMoyenneAnnuelle)) ||
        Paire(AOptions, O::TOSMB_AfficherMoyenneGeneraleRang, O::TOSMB_AfficherRangEleve) ||
        Paire(AOptions, O::TOSMB_AfficherECTSGeneral, O::TOSMB_AfficherECTS);
}

bool TMethodesEnsembleServiceEtMoyennePourBulletin::AvecLigneGeneraleRecapECTS(const TEnsembleOptions& AOptions)
{
    return Paire(AOptions, O::TOSMB_AfficherMoyenneGeneraleEleve, O::TOSMB_AfficherMoyenneEleve) ||
        Paire(AOptions, O::TOSMB_AfficherNiveauGeneral, O::TOSMB_AfficherNiveau) ||
        Paire(AOptions, O::TOSMB_AfficherMoyenneGeneraleRang, O::TOSMB_AfficherRangEleve) ||
        Paire(AOptions, O::TOSMB_AfficherECTSGeneral, O::TOSMB_AfficherECTS);
}
