#pragma once
// The grading periods assigned to a resource in the historical years, with
// its coefficient and rounding in each.

#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_CalendrierNotationHistorique.decl.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePeriodeNotation.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiRelationHistoriqueRessourcePeriodeNotation : public TXiRelationHistoriqueRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourcePeriodeNotation, TXiRelationHistoriqueRessourcePeriodeNotation_Base)

    using TXiRelationHistoriqueRessourcePeriodeNotation_Base::TXiRelationHistoriqueRessourcePeriodeNotation_Base;

    // 1.0 and no rounding for a period not assigned.
    TypeCoefficient GetCoefficient(Cardinal ARessource, TypeGenreTableHistorique AGenre, Cardinal APeriode) const;
    TypeArrondi GetArrondi(Cardinal ARessource, TypeGenreTableHistorique AGenre, Cardinal APeriode) const;
    // Sorted sets.
    TCardinalDynArray ListeParAnnee(Cardinal AAnnee) const;
    TCardinalDynArray ListeParAnneeEtRessource(Cardinal AAnnee, Cardinal ARessource, TypeGenreTableHistorique AGenre) const;
    // Of a cohort only: a current resource of another kind, or absent, has
    // none; a frozen resource that cannot be read counts as a cohort.
    TCardinalDynArray PeriodesDeLaPromo(Cardinal ARessource, TypeGenreTableHistorique AGenre) const;
    TCardinalDynArray PeriodesDeLaPromoDansLAnnee(Cardinal ARessource, TypeGenreTableHistorique AGenre, Cardinal AAnnee) const;
    // The calendar of the year of its last assignment by period number.
    Cardinal CalendrierDeLaPromo(Cardinal ARessource, TypeGenreTableHistorique AGenre, Cardinal AAnnee) const;
    bool EstPromo(Cardinal ARessource, TypeGenreTableHistorique AGenre) const;
};
