#pragma once
// Room booking requests and the lists that the request screens filter.

#include "model/TableOB_Cours.h"
#include "model/TableOB_DemandeReservation.decl.h"
#include "model/TableOB_Periode.h"

#include "core/containers/Ensembles.h"

class TXiDemandeReservation : public TXiDemandeReservation_Base
{
    CV_CLASSE(TXiDemandeReservation, TXiDemandeReservation_Base)

    using TXiDemandeReservation_Base::TXiDemandeReservation_Base;

    // Waiting, dated now.
    void InitialiserEnregistrement(TypeDemandeReservation& ADemande) override;

    TCardinalDynArray ListeParDemandeur(Cardinal ANumero, TypeGenreModifiant AGenre) const;
    TCardinalDynArray ListeParTraiteePar(Cardinal ANumero, TypeGenreModifiant AGenre) const;
    TCardinalDynArray ListeParSalleInitialeEtEtatSurDomaine(Cardinal ASalle, const TypeDomaine& ADomaine,
                                                           TypeEtatDemandeReservation AEtat) const;
    // The requests, ascending, whose membership in ANumeros equals
    // AMembre, whose weeks meet the domain and whose state is in AEtats.
    TCardinalDynArray ListeFiltree(bool AMembre, const TypeEnsembleEtatDemandeReservation& AEtats,
                                   const TypeDomaine& ADomaine, const TypeEnsembleCardinal& ANumeros) const;
    // The courses of the existing requests, ascending, without 0.
    TCardinalDynArray EnsembleCoursDeDemandes(TTableauOuvert<Cardinal> ADemandes) const;
    TypeDomaine DomaineDemandes(TTableauOuvert<Cardinal> ADemandes) const;
};
