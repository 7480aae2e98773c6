#pragma once
// The historical grading services a resource was graded in.

#include "model/TableOB_Ressource.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceServiceNotation.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

class TXiRelationHistoriqueRessourceServiceNotation : public TXiRelationHistoriqueRessourceServiceNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueRessourceServiceNotation, TXiRelationHistoriqueRessourceServiceNotation_Base)

    using TXiRelationHistoriqueRessourceServiceNotation_Base::TXiRelationHistoriqueRessourceServiceNotation_Base;
    using TRelation = TypeRelationHistoriqueRessourceServiceNotation;

    // Sorted sets.
    TCardinalDynArray ListeParAnnee(Cardinal AAnnee) const
    {
        TCardinalDynArray resultat;
        for (Cardinal s : Services()->ListeParAnnee(AAnnee))
            resultat += ListeParService(s);
        return EnsembleTrie(std::move(resultat));
    }
    TCardinalDynArray RessourcesDuService(Cardinal AService, TypeGenreTableHistorique AGenre) const
    {
        return EnsembleFiltre(
            this, ListeParService(AService), [AGenre](const TRelation& r) { return r.GenreRessourceHistorique == AGenre; },
            [](const TRelation& r) { return r.NumeroRessource; });
    }
    TCardinalDynArray ServicesDeLaRessource(Cardinal AAnnee, Cardinal ARessource, TypeGenreTableHistorique AGenre) const
    {
        return EnsembleFiltre(
            this, ListeParRessource(ARessource, AGenre),
            [this, AAnnee](const TRelation& r) { return Services()->GetNumeroAnnee(r.NumeroServiceNotationHistorique) == AAnnee; },
            [](const TRelation& r) { return r.NumeroServiceNotationHistorique; });
    }
};
