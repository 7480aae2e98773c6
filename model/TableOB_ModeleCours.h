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

    // Two hours long (owned by the connected user's copy, from the generated defaults), the "Aucun"
    // typology, the default weightings and site, splittable without overlap.
    void InitialiserEnregistrement(TypeModeleCours& AModele) override;

    // Two hours, in places.
    Integer DureeParDefaut() const { return Temps() ? Temps()->PlacesParHeure() * 2 : 0; }
    Integer DureeModele(Cardinal ANumero) const;
};
