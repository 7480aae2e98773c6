#pragma once
// The templates from which courses are created.

#include "model/ParametresOB_Temps.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_ModeleCours.decl.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_TypologieCours.h"

#include "core/containers/Ensembles.h"

class TXiModeleCours : public TXiModeleCours_Base
{
    CV_CLASSE(TXiModeleCours, TXiModeleCours_Base)

    using TXiModeleCours_Base::TXiModeleCours_Base;

    // Owned by the connected user's copy, two hours long, the "Aucun"
    // typology, the default weightings and site, splittable without overlap.
    void InitialiserEnregistrement(TypeModeleCours& AModele) override;

    // Ascending.
    TypeEnsembleCardinal ListeParGroupeProprietaire(Cardinal ANoCopieGroupe) const;
    // Two hours, in places.
    Integer DureeParDefaut() const { return Temps() ? Temps()->PlacesParHeure() * 2 : 0; }
    Integer DureeModele(Cardinal ANumero) const;
};
