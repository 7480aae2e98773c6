#include "model/notation/TableOB_RelationDevoirRessourcePeriodeNotation.h"

#include "model/notation/OutilsNotation.h"

using TRelation = TypeRelationDevoirRessourcePeriodeNotation;

namespace {

Cardinal Devoir(const TRelation& r) { return r.NumeroDevoir; }
Cardinal Periode(const TRelation& r) { return r.NumeroPeriodeNotation; }
Cardinal Ressource(const TRelation& r) { return r.NumeroRessource; }

} // namespace

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::DevoirsDePeriode(Cardinal APeriode, bool APubliesSeulement) const
{
    return EnsembleFiltre(
        this, ListeRelationsDePeriode(APeriode),
        [&](const TRelation& r) { return !APubliesSeulement || Devoirs()->EstPublie(r.NumeroDevoir); }, Devoir);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::DevoirsDuServiceSurPeriode(Cardinal AService, Cardinal APeriode,
                                                                                      bool APubliesSeulement) const
{
    return EnsembleFiltre(
        this, ListeRelationsDePeriode(APeriode),
        [&](const TRelation& r) {
            return (!APubliesSeulement || Devoirs()->EstPublie(r.NumeroDevoir))
                && Devoirs()->GetNumeroServiceNotation(r.NumeroDevoir) == AService;
        },
        Devoir);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::DevoirsDeRessourceSurPeriode(Cardinal ARessource, Cardinal APeriode,
                                                                                        bool APubliesSeulement) const
{
    return EnsembleFiltre(
        this, ListeRelationsDePeriode(APeriode),
        [&](const TRelation& r) {
            return r.NumeroRessource == ARessource && (!APubliesSeulement || Devoirs()->EstPublie(r.NumeroDevoir));
        },
        Devoir);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::DevoirsDesRessourcesSurPeriodes(const TCardinalDynArray& ARessources,
                                                                                           const TCardinalDynArray& APeriodes,
                                                                                           bool APubliesSeulement) const
{
    TCardinalDynArray relations;
    for (Cardinal ressource : ARessources)
        for (Cardinal periode : APeriodes)
            relations += ListeRelationsDeRessourceEtPeriode(ressource, periode);
    return EnsembleFiltre(
        this, relations, [&](const TRelation& r) { return !APubliesSeulement || Devoirs()->EstPublie(r.NumeroDevoir); },
        Devoir);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::PeriodesDuDevoir(Cardinal ADevoir) const
{
    return EnsembleFiltre(this, ListeRelationsDuDevoir(ADevoir), [](const TRelation&) { return true; }, Periode);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::PeriodesDuDevoirPourRessource(Cardinal ARessource,
                                                                                         Cardinal ADevoir) const
{
    return EnsembleFiltre(
        this, ListeRelationsDuDevoir(ADevoir), [ARessource](const TRelation& r) { return r.NumeroRessource == ARessource; },
        Periode);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::PeriodesDuDevoirDansCalendrier(Cardinal ACalendrier,
                                                                                          Cardinal ADevoir) const
{
    return EnsembleFiltre(
        this, ListeRelationsDuCalendrier(ACalendrier), [ADevoir](const TRelation& r) { return r.NumeroDevoir == ADevoir; },
        Periode);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::RessourcesDuDevoir(Cardinal ADevoir) const
{
    return EnsembleFiltre(this, ListeRelationsDuDevoir(ADevoir), [](const TRelation&) { return true; }, Ressource);
}

TCardinalDynArray TXiRelationDevoirRessourcePeriodeNotation::RessourcesDuDevoirSurPeriode(Cardinal APeriode, Cardinal ADevoir) const
{
    return EnsembleFiltre(
        this, ListeRelationsDuDevoir(ADevoir), [APeriode](const TRelation& r) { return r.NumeroPeriodeNotation == APeriode; },
        Ressource);
}
