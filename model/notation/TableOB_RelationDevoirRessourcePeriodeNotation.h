#pragma once
// Which assessments count for which resource in which grading period. The
// sets can keep only the published assessments; the filter comes first and
// the assessment second where both are given.

#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationDevoirRessourcePeriodeNotation.decl.h"

class TXiRelationDevoirRessourcePeriodeNotation : public TXiRelationDevoirRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationDevoirRessourcePeriodeNotation, TXiRelationDevoirRessourcePeriodeNotation_Base)

    using TXiRelationDevoirRessourcePeriodeNotation_Base::TXiRelationDevoirRessourcePeriodeNotation_Base;

    TCardinalDynArray DevoirsDePeriode(Cardinal APeriode, bool APubliesSeulement) const;
    TCardinalDynArray DevoirsDuServiceSurPeriode(Cardinal AService, Cardinal APeriode, bool APubliesSeulement) const;
    TCardinalDynArray DevoirsDeRessourceSurPeriode(Cardinal ARessource, Cardinal APeriode, bool APubliesSeulement) const;
    TCardinalDynArray DevoirsDesRessourcesSurPeriodes(const TCardinalDynArray& ARessources, const TCardinalDynArray& APeriodes,
                                                      bool APubliesSeulement) const;
    TCardinalDynArray PeriodesDuDevoir(Cardinal ADevoir) const;
    TCardinalDynArray PeriodesDuDevoirPourRessource(Cardinal ARessource, Cardinal ADevoir) const;
    TCardinalDynArray PeriodesDuDevoirDansCalendrier(Cardinal ACalendrier, Cardinal ADevoir) const;
    TCardinalDynArray RessourcesDuDevoir(Cardinal ADevoir) const;
    TCardinalDynArray RessourcesDuDevoirSurPeriode(Cardinal APeriode, Cardinal ADevoir) const;
};
