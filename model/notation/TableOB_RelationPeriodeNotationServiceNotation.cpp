#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"

#include "model/notation/OutilsNotation.h"

using TRelation = TypeRelationPeriodeNotationServiceNotation;

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::ServicesDePeriode(Cardinal APeriode) const
{
    return ProjectionChamp(this, ListeRelationsDePeriode(APeriode), [](const TRelation& r) { return r.NumeroServiceNotation; });
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::PeriodesDuService(Cardinal AService) const
{
    return ProjectionChamp(this, ListeRelationsDuService(AService), [](const TRelation& r) { return r.NumeroPeriodeNotation; });
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::ServicesDuCalendrier(Cardinal ACalendrier) const
{
    return EnsembleFiltre(
        this, ListeRelationsDuCalendrier(ACalendrier), [](const TRelation&) { return true; },
        [](const TRelation& r) { return r.NumeroServiceNotation; });
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::CalendriersDuService(Cardinal AService) const
{
    return EnsembleFiltre(
        this, ListeRelationsDuService(AService), [](const TRelation&) { return true; },
        [](const TRelation& r) { return r.NumeroCalendrierNotation; });
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::ServicesActifsDePeriode(Cardinal APeriode) const
{
    TCardinalDynArray resultat;
    for (Cardinal s : ServicesDePeriode(APeriode))
        if (EstPeriodeActive(APeriode, s))
            resultat.append(s);
    return EnsembleTrie(std::move(resultat));
}

// ACalendrier: -1 any, 0 periods without calendar, 1 periods with one.
TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::PeriodesDuServiceSi(Cardinal AService, Integer ACalendrier,
                                                                                bool AActives) const
{
    TCardinalDynArray resultat;
    for (Cardinal p : PeriodesDuService(AService)) {
        if (ACalendrier >= 0 && (Periodes()->GetNumeroCalendrierNotation(p) != 0) != (ACalendrier == 1))
            continue;
        if (EstPeriodeActive(p, AService) == AActives)
            resultat.append(p);
    }
    return EnsembleTrie(std::move(resultat));
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::PeriodesActivesDuService(Cardinal AService) const
{
    return PeriodesDuServiceSi(AService, -1, true);
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::PeriodesInactivesDuService(Cardinal AService) const
{
    return PeriodesDuServiceSi(AService, -1, false);
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::PeriodesActivesAvecCalendrierDuService(Cardinal AService) const
{
    return PeriodesDuServiceSi(AService, 1, true);
}

TCardinalDynArray TXiRelationPeriodeNotationServiceNotation::PeriodesActivesSansCalendrierDuService(Cardinal AService) const
{
    return PeriodesDuServiceSi(AService, 0, true);
}

bool TXiRelationPeriodeNotationServiceNotation::EstPeriodeActive(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r && r->NumeroPeriodeNotation != 0 && r->PeriodeActive;
}

bool TXiRelationPeriodeNotationServiceNotation::SansMoyenneParSousMatiere(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r && !r->MoyenneParSousMatiere;
}

bool TXiRelationPeriodeNotationServiceNotation::AvecBonus(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r && r->AvecBonus;
}

TypeCoefficient TXiRelationPeriodeNotationServiceNotation::GetCoefficientService(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r ? r->CoefficientService : 1.0;
}

TypeCoefficient TXiRelationPeriodeNotationServiceNotation::GetCoefficientNoteHaute(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r ? r->CoefficientNoteHaute : 1.0;
}

TypeCoefficient TXiRelationPeriodeNotationServiceNotation::GetCoefficientNoteBasse(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r ? r->CoefficientNoteBasse : 1.0;
}

TypeArrondi TXiRelationPeriodeNotationServiceNotation::GetArrondi(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r ? r->Arrondi : TypeArrondi::PasDArrondi;
}

TypeArrondi TXiRelationPeriodeNotationServiceNotation::GetArrondiMoyClasseGroupe(Cardinal APeriode, Cardinal AService) const
{
    const TRelation* r = Relation(APeriode, AService);
    return r ? r->ArrondiMoyClasseGroupe : TypeArrondi::PasDArrondi;
}
