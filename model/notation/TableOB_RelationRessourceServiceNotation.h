#pragma once
// The resources of a grading service: its teachers and the student groupings
// it grades. The pair is given resource first.

#include "model/TableOB_Ressource.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_RelationRessourceServiceNotation.decl.h"
#include "model/notation/TableOB_ServiceNotation.h"

class TXiRelationRessourceServiceNotation : public TXiRelationRessourceServiceNotation_Base
{
    CV_CLASSE(TXiRelationRessourceServiceNotation, TXiRelationRessourceServiceNotation_Base)

    using TXiRelationRessourceServiceNotation_Base::TXiRelationRessourceServiceNotation_Base;
    using TRelation = TypeRelationRessourceServiceNotation;

    // In the order of the relations, not of the resources.
    TCardinalDynArray RessourcesDuService(Cardinal AService) const
    {
        return ProjectionChamp(this, ListeRelationsDuService(AService), [](const TRelation& r) { return r.NumeroRessource; });
    }
    TCardinalDynArray ServicesDeRessource(Cardinal ARessource) const
    {
        return ProjectionChamp(this, ListeRelationsDeRessource(ARessource), [](const TRelation& r) { return r.NumeroServiceNotation; });
    }
    // Those whose kind is in the set, ascending; a number without resource
    // counts as a room.
    TCardinalDynArray RessourcesDuServiceDeGenres(Cardinal AService, TypeMasqueGenresRessource AGenres) const
    {
        TCardinalDynArray resultat;
        for (Cardinal n : RessourcesDuService(AService)) {
            const TypeRessource* ressource = Ressources()->Contenu(n);
            const TypeGenreRessource genre = ressource ? ressource->Genre : TypeGenreRessource::Salle;
            if (AGenres & MasqueGenresRessource({genre}))
                resultat.append(n);
        }
        return EnsembleTrie(std::move(resultat));
    }
};
