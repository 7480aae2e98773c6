#pragma once
// Levels of the satisfaction scales; the no-opinion level has the largest
// rank.

#include "model/personnes/TableOB_EchelleSondage.h"
#include "model/personnes/TableOB_NiveauSondage.decl.h"

#include "core/containers/Ensembles.h"

#include <limits>

class TXiNiveauSondage : public TXiNiveauSondage_Base
{
    CV_CLASSE(TXiNiveauSondage, TXiNiveauSondage_Base)

    using TXiNiveauSondage_Base::TXiNiveauSondage_Base;

    static constexpr Integer cOrdreSansAvis = std::numeric_limits<Integer>::max();

    Cardinal NiveauSansAvis(Cardinal AEchelle) const { return NumeroParOrdre(AEchelle, cOrdreSansAvis); }
    // The first level marked as threshold, in index order; 0 when none.
    Cardinal SeuilSatisfaction(Cardinal AEchelle) const { return ChercherParEchelleEtSeuil(AEchelle, true); }
    Integer OrdreSeuilSatisfaction(Cardinal AEchelle) const;
    bool EstNiveauSansAvis(Cardinal ANiveau) const;
    // A level other than the no-opinion one.
    bool EchelleAUnNiveau(Cardinal AEchelle) const;
    // Marked as threshold, or ranked above the scale's threshold; never the
    // no-opinion level.
    bool EstSatisfaisant(Cardinal ANiveau) const;
    // True when the level was not there yet.
    bool AjouterNiveauInitial(Cardinal ANiveau) { return FNiveauxInitiaux.Add(ANiveau); }
    const TypeEnsembleCardinal& NiveauxInitiaux() const { return FNiveauxInitiaux; }

private:
    TypeEnsembleCardinal FNiveauxInitiaux;
};
