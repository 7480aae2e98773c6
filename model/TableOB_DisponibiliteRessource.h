#pragma once
// The unavailabilities and wishes of resources.

#include "model/TableOB_DisponibiliteRessource.decl.h"
#include "model/TableOB_Ressource.h"

class TXiDisponibiliteRessource : public TXiDisponibiliteRessource_Base
{
    CV_CLASSE(TXiDisponibiliteRessource, TXiDisponibiliteRessource_Base)

    using TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base;

    // In index order: for one resource, its wishes, then its unavailabilities.
    TCardinalDynArray DisponibilitesDeRessourceSurDomaineEtGenres(Cardinal ARessource, const TypeDomaine& ADomaine,
                                                                  const TypeGenresDisponibilite& AGenres) const;
    TCardinalDynArray DisponibilitesDeRessourceSurDomaine(Cardinal ARessource, const TypeDomaine& ADomaine) const;
    TCardinalDynArray DisponibilitesDeRessourceDeGenres(Cardinal ARessource, const TypeGenresDisponibilite& AGenres) const;
    // Adds the whole weeks of the runs that cover the place, by kind; the
    // two domains are not reset first.
    void DomainesALaPlace(Cardinal ARessource, Integer APlace, const TypeDomaine& ADomaine, TypeDomaine& AIndisponibilite,
                          TypeDomaine& AVoeu) const;
    void DomainesALaPlaceDesRessources(TTableauOuvert<Cardinal> ARessources, Integer APlace, const TypeDomaine& ADomaine,
                                       TypeDomaine& AIndisponibilite, TypeDomaine& AVoeu) const;
    static bool DisponibilitesEgales(const TypeDisponibiliteRessource& A, const TypeDisponibiliteRessource& B);
};
