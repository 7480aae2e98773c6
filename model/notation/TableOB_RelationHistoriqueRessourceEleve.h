#pragma once
// The memberships of a historical year: which student belonged to which
// cohort, group or option, recorded under which cohort.

#include "model/TableOB_Eleve.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_EleveHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiRelationHistoriqueRessourceEleve : public TXiRelationHistoriqueRessourceEleve_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourceEleve, TXiRelationHistoriqueRessourceEleve_Base)

    using TXiRelationHistoriqueRessourceEleve_Base::TXiRelationHistoriqueRessourceEleve_Base;

    TCardinalDynArray ListeParEleve(Cardinal AEleve, TypeGenreTableHistorique AGenre) const { return ListeParGenreEtEleve(AGenre, AEleve); }
    TCardinalDynArray ListeParRessource(Cardinal ARessource, TypeGenreTableHistorique AGenre) const
    {
        return ListeParGenreEtRessource(AGenre, ARessource);
    }
    TCardinalDynArray ListeParPromo(Cardinal APromo, TypeGenreTableHistorique AGenre) const { return ListeParGenreEtPromo(AGenre, APromo); }

    // Sorted sets.
    TCardinalDynArray ListeParAnneeEtPromo(Cardinal AAnnee, Cardinal APromo, TypeGenreTableHistorique AGenrePromo) const;
    TCardinalDynArray RessourcesDeLEleve(Cardinal AAnnee, Cardinal AEleve, TypeGenreTableHistorique AGenreEleve,
                                         TypeGenreTableHistorique AGenreRessource) const;
    TCardinalDynArray RessourcesDeLEleveDansLaPromo(Cardinal AAnnee, Cardinal AEleve, TypeGenreTableHistorique AGenreEleve,
                                                    Cardinal APromo, TypeGenreTableHistorique AGenrePromo,
                                                    TypeGenreTableHistorique AGenreRessource) const;
    TCardinalDynArray ElevesDeLaPromo(Cardinal AAnnee, Cardinal APromo, TypeGenreTableHistorique AGenrePromo,
                                      TypeGenreTableHistorique AGenreEleve) const;
    // Distinct cohort numbers of the year, whatever their kind.
    Integer NombrePromos(Cardinal AAnnee) const;
    // The cohort under which the resource's memberships of the year are
    // recorded: the smallest frozen one, else the smallest current one;
    // false and (0, first kind) when it has none that year.
    bool ChercherPromoMere(Cardinal AAnnee, Cardinal ARessource, TypeGenreTableHistorique AGenre, Cardinal& APromo,
                           TypeGenreTableHistorique& AGenrePromo) const;
};
