#pragma once
// Which grading services are graded in which grading periods, with the
// settings of each service in each period. Pairs are given period first.

#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.decl.h"
#include "model/notation/TableOB_ServiceNotation.h"

class TXiRelationPeriodeNotationServiceNotation : public TXiRelationPeriodeNotationServiceNotation_Base
{
    CV_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiRelationPeriodeNotationServiceNotation_Base)

    using TXiRelationPeriodeNotationServiceNotation_Base::TXiRelationPeriodeNotationServiceNotation_Base;

    // Ascending, from the unique (period, service) index.
    TCardinalDynArray ServicesDePeriode(Cardinal APeriode) const;
    TCardinalDynArray PeriodesDuService(Cardinal AService) const;
    // Sorted sets; CalendriersDuService holds 0 when a relation has none.
    TCardinalDynArray ServicesDuCalendrier(Cardinal ACalendrier) const;
    TCardinalDynArray CalendriersDuService(Cardinal AService) const;

    TCardinalDynArray ServicesActifsDePeriode(Cardinal APeriode) const;
    TCardinalDynArray PeriodesActivesDuService(Cardinal AService) const;
    TCardinalDynArray PeriodesInactivesDuService(Cardinal AService) const;
    // By the period's own calendar, not the one the relation records.
    TCardinalDynArray PeriodesActivesAvecCalendrierDuService(Cardinal AService) const;
    TCardinalDynArray PeriodesActivesSansCalendrierDuService(Cardinal AService) const;

    // The relation exists, names a period and is active.
    bool EstPeriodeActive(Cardinal APeriode, Cardinal AService) const;
    bool SansMoyenneParSousMatiere(Cardinal APeriode, Cardinal AService) const;
    bool AvecBonus(Cardinal APeriode, Cardinal AService) const;
    // 1.0 without relation.
    TypeCoefficient GetCoefficientService(Cardinal APeriode, Cardinal AService) const;
    TypeCoefficient GetCoefficientNoteHaute(Cardinal APeriode, Cardinal AService) const;
    TypeCoefficient GetCoefficientNoteBasse(Cardinal APeriode, Cardinal AService) const;
    TypeArrondi GetArrondi(Cardinal APeriode, Cardinal AService) const;
    TypeArrondi GetArrondiMoyClasseGroupe(Cardinal APeriode, Cardinal AService) const;

private:
    const TypeRelationPeriodeNotationServiceNotation* Relation(Cardinal APeriode, Cardinal AService) const
    {
        return Contenu(NumeroRelation(APeriode, AService));
    }
    TCardinalDynArray PeriodesDuServiceSi(Cardinal AService, Integer ACalendrier, bool AActives) const;
};
