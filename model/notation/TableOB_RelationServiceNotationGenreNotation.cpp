#include "model/notation/TableOB_RelationServiceNotationGenreNotation.h"

TCardinalDynArray TXiRelationServiceNotationGenreNotation::GenresDuService(Cardinal AService) const
{
    return ProjectionChamp(this, ListeRelationsDuService(AService),
                           [](const TypeRelationServiceNotationGenreNotation& r) { return r.NumeroGenreNotation; });
}

Cardinal TXiRelationServiceNotationGenreNotation::GenreParDefaut(Cardinal AService) const
{
    const TCardinalDynArray genres = EnsembleTrie(GenresDuService(AService));
    if (genres.isEmpty())
        return 0;
    qsizetype i = genres.size() - 1;
    while (i > 0 && !EstGenreParDefaut(AService, genres[i]))
        --i;
    return genres[i];
}

Cardinal TXiRelationServiceNotationGenreNotation::GenreParDefautCommun(const TCardinalDynArray& AServices) const
{
    if (AServices.isEmpty())
        return 0;
    Cardinal resultat = GenreParDefaut(AServices.first());
    for (qsizetype i = 0; i < AServices.size() && resultat != 0; ++i)
        if (GenreParDefaut(AServices[i]) != resultat)
            resultat = 0;
    return resultat;
}

QStringList TXiRelationServiceNotationGenreNotation::LibellesGenresCommuns(const TCardinalDynArray& AServices) const
{
    TCardinalDynArray communs = GenresNotation()->GetNumerosArticles();
    for (Cardinal s : AServices) {
        const TCardinalDynArray genres = GenresDuService(s);
        communs.removeIf([&genres](Cardinal g) { return !genres.contains(g); });
    }
    QStringList resultat;
    for (Cardinal g : EnsembleTrie(communs))
        resultat.append(GenresNotation()->GetLibelle(g));
    return resultat;
}

TypeCoefficient TXiRelationServiceNotationGenreNotation::CoefficientDuGenre(Cardinal AService, Cardinal AGenre) const
{
    const TypeRelationServiceNotationGenreNotation* r = Contenu(NumeroRelation(AService, AGenre));
    return r ? r->Coefficient : 1.0;
}
