#pragma once
// Users and user groups attached to sub-families, and the conversions
// between administered persons and separate sets of users and groups.

#include "model/EnsembleAdministre.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/personnes/TableOB_SousFamille.h"
#include "model/personnes/TableOB_SousFamilleAdministre.decl.h"

#include "core/containers/Ensembles.h"

class TXiSousFamilleAdministre : public TXiSousFamilleAdministre_Base
{
    CV_CLASSE(TXiSousFamilleAdministre, TXiSousFamilleAdministre_Base)

    using TXiSousFamilleAdministre_Base::TXiSousFamilleAdministre_Base;

    TCardinalDynArray ListeParAdministre(const TypeAdministre& AAdministre) const;
    TCardinalDynArray ListeParAdministre(Cardinal ANumeroAdministre, TypeGenreAdministre AGenre) const
    {
        return ListeParAdministre(TypeAdministre::Create(AGenre, ANumeroAdministre));
    }
    // Sorted as administered persons (groups first), without repeats.
    TypeAdministreDynArray ListeAdministres(Cardinal ASousFamille) const;
};

void SeparerAdministres(const TypeAdministreDynArray& AAdministres, TypeEnsembleCardinal& AUtilisateurs,
                        TypeEnsembleCardinal& AGroupes);
TypeAdministreDynArray ConstruireAdministres(const TCardinalDynArray& AUtilisateurs, const TCardinalDynArray& AGroupes);
