#pragma once
// The resources of each course week by week, and the queries that the
// placement, the grids and the counts read them through.

#include "model/TableOB_Cours.h"
#include "model/TableOB_RelationCours.decl.h"

#include "core/calendar/ConteneursDomaines.h"
#include "core/containers/Ensembles.h"

#include <functional>

// Bit i for the value of ordinal i.
using TypeEnsembleGenresRessource = TEnsemble<TypeGenreRessource>;

// Asked for a course and the weeks it shares with the domain of a query.
using TPredicatCoursDomaine = std::function<bool(Cardinal ANumeroCours, const TypeDomaine& ADomaine)>;

// The kind of a resource; Salle when the number designates none.
TypeGenreRessource GenreDeRessource(const TXiRessource* ARessources, Cardinal ANumero);

class TXiRelationCours : public TXiRelationCours_Base
{
    CV_CLASSE(TXiRelationCours, TXiRelationCours_Base)

    using TXiRelationCours_Base::TXiRelationCours_Base;

    Integer NombreParCours(Cardinal ACours) const { return Integer(ListeParCours(ACours).size()); }
    TCardinalDynArray ListeParCoursEtRessource(Cardinal ACours, Cardinal ARessource) const;
    Integer NombreParCoursEtRessource(Cardinal ACours, Cardinal ARessource) const
    {
        return Integer(ListeParCoursEtRessource(ACours, ARessource).size());
    }
    // 0 when the pair has no relation or several.
    Cardinal NumeroRelationUnique(Cardinal ACours, Cardinal ARessource) const;
    // In increasing number.
    TCardinalDynArray ListeParCoursEtGenreRessource(Cardinal ACours, TypeGenreRessource AGenre) const;
    TCardinalDynArray ListeParCoursEtRessourceSurDomaine(Cardinal ACours, Cardinal ARessource, const TypeDomaine& ADomaine) const;
    // By resource, then order.
    TCardinalDynArray ListeParCoursEtGenresSurDomaine(Cardinal ACours, const TypeEnsembleGenresRessource& AGenres,
                                                      const TypeDomaine& ADomaine) const;
    // By course.
    TCardinalDynArray ListeParRessourceSurDomaine(Cardinal ARessource, const TypeDomaine& ADomaine) const;
    TCardinalDynArray ListeParRessourceSurAnnee(Cardinal ARessource) const;
    // One course per relation: a course that holds the resource twice comes twice.
    TCardinalDynArray ListeCoursDeRessourceParParente(Cardinal ARessource, const TypeEnsembleParenteCours& AParentes) const;
    TypeDomaine DomaineRelations(Cardinal ACours, Cardinal ARessource) const;
    QList<TypeCardinalDomaine> EnsembleRelationsEtDomaines(Cardinal ACours, Cardinal ARessource) const;
    // Whether the predicate holds for a course of the resource, asked with
    // the weeks the relation shares with the domain; never asked for a
    // relation outside the domain.
    bool ExisteCoursDeRessource(Cardinal ARessource, const TypeDomaine& ADomaine, const TPredicatCoursDomaine& APredicat) const;
};
