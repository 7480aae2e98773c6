#pragma once
// Trends of students' averages: an article only for a trend other than the
// default.

#include "model/TableOB_Eleve.h"
#include "model/notation/TableOB_ModuleNotation.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_ServiceNotation.h"
#include "model/personnes/TableOB_RelationEleveModuleNotationServiceNotationPeriodeNotation.decl.h"

class TXiRelationEleveModuleNotationServiceNotationPeriodeNotation
    : public TXiRelationEleveModuleNotationServiceNotationPeriodeNotation_Base
{
    CV_CLASSE(TXiRelationEleveModuleNotationServiceNotationPeriodeNotation,
              TXiRelationEleveModuleNotationServiceNotationPeriodeNotation_Base)

    using TXiRelationEleveModuleNotationServiceNotationPeriodeNotation_Base::
        TXiRelationEleveModuleNotationServiceNotationPeriodeNotation_Base;

    // EM_NonRenseigne without article.
    TypeEvolutionMoyenne GetEvolutionMoyenne(Cardinal AEleve, Cardinal AModule, Cardinal AService, Cardinal APeriode) const;
    // The trend of a new record.
    bool EstEvolutionParDefaut(const TypeRelationEleveModuleNotationServiceNotationPeriodeNotation& AEnregistrement);
    // The articles of both the module and the period, ascending.
    TCardinalDynArray ListeParModuleEtPeriode(Cardinal AModule, Cardinal APeriode) const;
};
