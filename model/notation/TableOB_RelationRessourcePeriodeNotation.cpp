#include "model/notation/TableOB_RelationRessourcePeriodeNotation.h"

#include "model/notation/OutilsNotation.h"

#include <cmath>

using TRelation = TypeRelationRessourcePeriodeNotation;

namespace {

bool Toutes(const TRelation&) { return true; }
Cardinal Ressource(const TRelation& r) { return r.NumeroRessource; }
Cardinal Periode(const TRelation& r) { return r.NumeroPeriodeNotation; }

} // namespace

TCardinalDynArray TXiRelationRessourcePeriodeNotation::PeriodesDeRessource(Cardinal ARessource) const
{
    TypeRelationRessourcePeriodeNotation cle;
    cle.NumeroRessource = ARessource;
    return ProjectionChamp(this, IndexRessourcePeriode()->GetNumerosArticles(&cle, 1), Periode);
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::RessourcesDePeriode(Cardinal APeriode) const
{
    return ProjectionChamp(this, ListeRelationsDePeriode(APeriode), Ressource);
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::RessourcesAvecPeriodes() const
{
    return EnsembleFiltre(this, GetNumerosArticles(), Toutes, Ressource);
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::RessourcesDuCalendrier(Cardinal ACalendrier) const
{
    return EnsembleFiltre(this, ListeRelationsDuCalendrier(ACalendrier), Toutes, Ressource);
}

bool TXiRelationRessourcePeriodeNotation::EstClasse(Cardinal ARessource) const
{
    const TypeRessource* ressource = Ressources()->Contenu(ARessource);
    return ressource && ressource->Genre == TypeGenreRessource::Classe;
}

Cardinal TXiRelationRessourcePeriodeNotation::CalendrierDeClasse(Cardinal ARessource) const
{
    if (!EstClasse(ARessource))
        return 0;
    Cardinal resultat = 0;
    for (Cardinal n : ListeRelationsDeRessource(ARessource))
        if (const TRelation* r = Contenu(n); r && r->NumeroCalendrierNotation != 0)
            resultat = r->NumeroCalendrierNotation;
    return resultat;
}

template <class P>
TCardinalDynArray TXiRelationRessourcePeriodeNotation::PeriodesDeClasseSi(Cardinal ARessource, P ATest) const
{
    if (!EstClasse(ARessource))
        return {};
    return EnsembleFiltre(this, ListeRelationsDeRessource(ARessource), ATest, Periode);
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::PeriodesAvecCalendrierDeClasse(Cardinal ARessource) const
{
    return PeriodesDeClasseSi(ARessource, [](const TRelation& r) { return r.NumeroCalendrierNotation != 0; });
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::PeriodesSansCalendrierDeClasse(Cardinal ARessource) const
{
    return PeriodesDeClasseSi(ARessource, [](const TRelation& r) { return r.NumeroCalendrierNotation == 0; });
}

TCardinalDynArray TXiRelationRessourcePeriodeNotation::PeriodesClotureesDeClasse(Cardinal ARessource) const
{
    return PeriodesDeClasseSi(ARessource, [](const TRelation& r) { return bool(r.EstCloture); });
}

TypeCoefficient TXiRelationRessourcePeriodeNotation::CoefficientDePeriode(Cardinal ARessource, Cardinal APeriode) const
{
    const TRelation* r = Contenu(NumeroRelation(ARessource, APeriode));
    return r ? r->Coefficient : 1.0;
}

TypeArrondi TXiRelationRessourcePeriodeNotation::ArrondiDePeriode(Cardinal ARessource, Cardinal APeriode) const
{
    const TRelation* r = Contenu(NumeroRelation(ARessource, APeriode));
    return r ? r->Arrondi : TypeArrondi::PasDArrondi;
}

TDateTime TXiRelationRessourcePeriodeNotation::DatePublicationBulletin(Cardinal ARessource, Cardinal APeriode) const
{
    const TRelation* r = Contenu(NumeroRelation(ARessource, APeriode));
    if (!r)
        return TDateTime(0);
    // A stored value that is no finite number is no date: handing it on
    // would publish at a date nobody set.
    const double date = r->DatePublicationBulletin.Valeur();
    if (std::isfinite(date) && date != 0)
        return r->DatePublicationBulletin;
    return Periodes()->GetDateFin(APeriode);
}

bool TXiRelationRessourcePeriodeNotation::EstCloturee(Cardinal APeriode, Cardinal ARessource) const
{
    const TRelation* r = Contenu(NumeroRelation(ARessource, APeriode));
    return r && r->EstCloture;
}

bool TXiRelationRessourcePeriodeNotation::AUnePeriodeNonCloturee(Cardinal ARessource) const
{
    for (Cardinal p : PeriodesDeRessource(ARessource))
        if (const TRelation* r = Contenu(NumeroRelation(ARessource, p)); r && !r->EstCloture)
            return true;
    return false;
}
