#include "model/TableOB_DisponibiliteRessource.h"

TCardinalDynArray TXiDisponibiliteRessource::DisponibilitesDeRessourceSurDomaineEtGenres(
    Cardinal ARessource, const TypeDomaine& ADomaine, const TypeGenresDisponibilite& AGenres) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : DisponibilitesDeRessource(ARessource))
        if (const auto* d = Contenu(n); d && !d->DomaineDisponibilite.EstDisjoint(ADomaine) && AGenres.Contient(d->Genre))
            resultat.append(n);
    return resultat;
}

TCardinalDynArray TXiDisponibiliteRessource::DisponibilitesDeRessourceSurDomaine(Cardinal ARessource,
                                                                                const TypeDomaine& ADomaine) const
{
    return DisponibilitesDeRessourceSurDomaineEtGenres(
        ARessource, ADomaine, {TypeGenreDisponibilite::GRVoeu, TypeGenreDisponibilite::GRDisponibilite});
}

TCardinalDynArray TXiDisponibiliteRessource::DisponibilitesDeRessourceDeGenres(Cardinal ARessource,
                                                                              const TypeGenresDisponibilite& AGenres) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : DisponibilitesDeRessource(ARessource))
        if (const auto* d = Contenu(n); d && AGenres.Contient(d->Genre))
            resultat.append(n);
    return resultat;
}

void TXiDisponibiliteRessource::DomainesALaPlace(Cardinal ARessource, Integer APlace, const TypeDomaine& ADomaine,
                                                 TypeDomaine& AIndisponibilite, TypeDomaine& AVoeu) const
{
    for (Cardinal n : DisponibilitesDeRessourceSurDomaine(ARessource, ADomaine)) {
        const TypeDisponibiliteRessource* d = Contenu(n);
        if (d->PlaceDebut > APlace || APlace > d->PlaceFin)
            continue;
        if (d->Genre == TypeGenreDisponibilite::GRDisponibilite)
            AIndisponibilite = AIndisponibilite + d->DomaineDisponibilite;
        else
            AVoeu = AVoeu + d->DomaineDisponibilite;
    }
}

void TXiDisponibiliteRessource::DomainesALaPlaceDesRessources(TTableauOuvert<Cardinal> ARessources, Integer APlace,
                                                              const TypeDomaine& ADomaine, TypeDomaine& AIndisponibilite,
                                                              TypeDomaine& AVoeu) const
{
    AIndisponibilite = TypeDomaine();
    AVoeu = TypeDomaine();
    for (Cardinal r : ARessources)
        DomainesALaPlace(r, APlace, ADomaine, AIndisponibilite, AVoeu);
}

bool TXiDisponibiliteRessource::DisponibilitesEgales(const TypeDisponibiliteRessource& A, const TypeDisponibiliteRessource& B)
{
    return A.Ident == B.Ident && A.Genre == B.Genre && A.NumeroRessource == B.NumeroRessource && A.PlaceDebut == B.PlaceDebut
        && A.PlaceFin == B.PlaceFin && A.DomaineDisponibilite == B.DomaineDisponibilite;
}
