#pragma once
// The grading periods of a resource (above all a cohort), with the
// resource's own dates, closing, publication dates, coefficient and rounding.
// The pair is given resource first, except by EstCloturee.

#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationRessourcePeriodeNotation.decl.h"

class TXiRelationRessourcePeriodeNotation : public TXiRelationRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationRessourcePeriodeNotation, TXiRelationRessourcePeriodeNotation_Base)

    using TXiRelationRessourcePeriodeNotation_Base::TXiRelationRessourcePeriodeNotation_Base;

    // Ascending.
    TCardinalDynArray PeriodesDeRessource(Cardinal ARessource) const;
    // In article order.
    TCardinalDynArray RessourcesDePeriode(Cardinal APeriode) const;
    TCardinalDynArray RessourcesAvecPeriodes() const;
    TCardinalDynArray RessourcesDuCalendrier(Cardinal ACalendrier) const;

    // Of a cohort only: any other resource, or a number without resource,
    // gives 0 and empty sets. The calendar is the highest its periods name.
    Cardinal CalendrierDeClasse(Cardinal ARessource) const;
    TCardinalDynArray PeriodesAvecCalendrierDeClasse(Cardinal ARessource) const;
    TCardinalDynArray PeriodesSansCalendrierDeClasse(Cardinal ARessource) const;
    TCardinalDynArray PeriodesClotureesDeClasse(Cardinal ARessource) const;

    TypeCoefficient CoefficientDePeriode(Cardinal ARessource, Cardinal APeriode) const;
    TypeArrondi ArrondiDePeriode(Cardinal ARessource, Cardinal APeriode) const;
    // The resource's own date, else the period's end date; a stored value
    // that is not a finite number counts as none. 0 without relation.
    TDateTime DatePublicationBulletin(Cardinal ARessource, Cardinal APeriode) const;
    bool EstCloturee(Cardinal APeriode, Cardinal ARessource) const;
    bool AUnePeriodeNonCloturee(Cardinal ARessource) const;

private:
    template <class P>
    TCardinalDynArray PeriodesDeClasseSi(Cardinal ARessource, P ATest) const;
    bool EstClasse(Cardinal ARessource) const;
};
