#pragma once
// The grading periods of a grading module, with the module's coefficient and
// roundings in each. NumeroRelation takes the period first, the roundings
// the module first.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_ModuleNotation.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationModuleNotation.decl.h"

class TXiRelationPeriodeNotationModuleNotation : public TXiRelationPeriodeNotationModuleNotation_Base
{
    CV_CLASSE(TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationModuleNotation_Base)

    using TXiRelationPeriodeNotationModuleNotation_Base::TXiRelationPeriodeNotationModuleNotation_Base;
    using TRelation = TypeRelationPeriodeNotationModuleNotation;

    TCardinalDynArray ModulesDePeriode(Cardinal APeriode) const
    {
        return ProjectionChamp(this, ListeRelationsDePeriode(APeriode), [](const TRelation& r) { return r.NumeroModuleNotation; });
    }
    TCardinalDynArray PeriodesDuModule(Cardinal AModule) const
    {
        return ProjectionChamp(this, ListeRelationsDuModule(AModule), [](const TRelation& r) { return r.NumeroPeriodeNotation; });
    }
    TCardinalDynArray ModulesDuCalendrier(Cardinal ACalendrier) const
    {
        return EnsembleFiltre(
            this, ListeRelationsDuCalendrier(ACalendrier), [](const TRelation&) { return true; },
            [](const TRelation& r) { return r.NumeroModuleNotation; });
    }
    TypeArrondi GetArrondiEleve(Cardinal AModule, Cardinal APeriode) const
    {
        const TRelation* r = Contenu(NumeroRelation(APeriode, AModule));
        return r ? r->ArrondiEleve : TypeArrondi::PasDArrondi;
    }
    TypeArrondi GetArrondiGeneral(Cardinal AModule, Cardinal APeriode) const
    {
        const TRelation* r = Contenu(NumeroRelation(APeriode, AModule));
        return r ? r->ArrondiGeneral : TypeArrondi::PasDArrondi;
    }
};
