#include "model/TableOB_RelationCours.h"

TypeGenreRessource GenreDeRessource(const TXiRessource* ARessources, Cardinal ANumero)
{
    const TypeRessource* r = ARessources ? ARessources->Contenu(ANumero) : nullptr;
    return r ? r->Genre : TypeGenreRessource::Salle;
}

TCardinalDynArray TXiRelationCours::ListeParCoursEtRessource(Cardinal ACours, Cardinal ARessource) const
{
    TypeRelationCours cle;
    cle.NumeroRessource = ARessource;
    cle.NumeroCours = ACours;
    return IndexRessourceCours()->GetNumerosArticles(cle);
}

Cardinal TXiRelationCours::NumeroRelationUnique(Cardinal ACours, Cardinal ARessource) const
{
    const TCardinalDynArray relations = ListeParCoursEtRessource(ACours, ARessource);
    return relations.size() == 1 ? relations.first() : 0;
}

TCardinalDynArray TXiRelationCours::ListeParCoursEtGenreRessource(Cardinal ACours, TypeGenreRessource AGenre) const
{
    TypeEnsembleCardinal resultat;
    for (Cardinal n : ListeParCours(ACours))
        if (const TypeRelationCours* r = Contenu(n); r && GenreDeRessource(Ressources(), r->NumeroRessource) == AGenre)
            resultat.Add(n);
    return resultat.Items();
}

TCardinalDynArray TXiRelationCours::ListeParCoursEtRessourceSurDomaine(Cardinal ACours, Cardinal ARessource,
                                                                      const TypeDomaine& ADomaine) const
{
    TypeEnsembleCardinal resultat;
    for (Cardinal n : ListeParCoursEtRessource(ACours, ARessource))
        if (const TypeRelationCours* r = Contenu(n); r && !r->DomaineRelation.EstDisjoint(ADomaine))
            resultat.Add(n);
    return resultat.Items();
}

TCardinalDynArray TXiRelationCours::ListeParCoursEtGenresSurDomaine(Cardinal ACours, const TypeEnsembleGenresRessource& AGenres,
                                                                   const TypeDomaine& ADomaine) const
{
    TCardinalDynArray resultat;
    if (AGenres.EstVide() || ADomaine.EstVide())
        return resultat;
    TypeRelationCours cle;
    cle.NumeroCours = ACours;
    cle.NumeroOrdre = 1;
    TypeParcoursTrie parcours;
    parcours.DebutRecherche(IndexCoursRessourceOrdre(), &cle);
    TypeRelationCours r;
    while (parcours.SuivantAvecContenu(&r) && r.NumeroCours == ACours)
        if (AGenres.Contient(GenreDeRessource(Ressources(), r.NumeroRessource)) && !r.DomaineRelation.EstDisjoint(ADomaine))
            resultat.append(parcours.FNumero);
    return resultat;
}

TCardinalDynArray TXiRelationCours::ListeParRessourceSurDomaine(Cardinal ARessource, const TypeDomaine& ADomaine) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : ListeParRessource(ARessource))
        if (const TypeRelationCours* r = Contenu(n); r && !r->DomaineRelation.EstDisjoint(ADomaine))
            resultat.append(n);
    return resultat;
}

TCardinalDynArray TXiRelationCours::ListeParRessourceSurAnnee(Cardinal ARessource) const
{
    return ListeParRessourceSurDomaine(ARessource, Temps() ? Temps()->DomaineAnnee() : TypeDomaine());
}

TCardinalDynArray TXiRelationCours::ListeCoursDeRessourceParParente(Cardinal ARessource,
                                                                   const TypeEnsembleParenteCours& AParentes) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : ListeParRessource(ARessource)) {
        const TypeRelationCours* r = Contenu(n);
        const TypeCours* c = r && Cours() ? Cours()->Contenu(r->NumeroCours) : nullptr;
        if (c && AParentes.Contient(c->ParenteCours))
            resultat.append(r->NumeroCours);
    }
    return resultat;
}

TypeDomaine TXiRelationCours::DomaineRelations(Cardinal ACours, Cardinal ARessource) const
{
    TypeDomaine resultat;
    for (Cardinal n : ListeParCoursEtRessource(ACours, ARessource))
        if (const TypeRelationCours* r = Contenu(n))
            resultat = resultat + r->DomaineRelation;
    return resultat;
}

QList<TypeCardinalDomaine> TXiRelationCours::EnsembleRelationsEtDomaines(Cardinal ACours, Cardinal ARessource) const
{
    TypeEnsembleCardinalDomaine resultat;
    for (Cardinal n : ListeParCoursEtRessource(ACours, ARessource))
        if (const TypeRelationCours* r = Contenu(n))
            resultat.Add(TypeCardinalDomaine{n, r->DomaineRelation});
    return resultat.Items();
}

bool TXiRelationCours::ExisteCoursDeRessource(Cardinal ARessource, const TypeDomaine& ADomaine,
                                              const TPredicatCoursDomaine& APredicat) const
{
    for (Cardinal n : ListeParRessource(ARessource)) {
        const TypeRelationCours* r = Contenu(n);
        if (!r)
            continue;
        const TypeDomaine commun = r->DomaineRelation * ADomaine;
        if (!commun.EstVide() && APredicat(r->NumeroCours, commun))
            return true;
    }
    return false;
}
