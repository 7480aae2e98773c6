#pragma once
// The corrections of a student's general average in a resource and period
// of a historical year. Keys follow the index: the kind before the number.

#include "model/TableOB_Eleve.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_CalendrierNotationHistorique.decl.h"
#include "model/notation/TableOB_EleveHistorique.decl.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriqueEleveRessourcePeriodeNotation.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiRelationHistoriqueEleveRessourcePeriodeNotation : public TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base
{
    CV_CLASSE(TXiRelationHistoriqueEleveRessourcePeriodeNotation, TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base)

    using TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base::TXiRelationHistoriqueEleveRessourcePeriodeNotation_Base;

    // NoteVide without correction.
    TypeNote GetCorrection(Cardinal AAnnee, TypeGenreTableHistorique AGenreEleve, Cardinal AEleve,
                           TypeGenreTableHistorique AGenreRessource, Cardinal ARessource, Cardinal APeriode) const
    {
        const auto* c = Contenu(ChercherCorrection(AAnnee, AGenreEleve, AEleve, AGenreRessource, ARessource, APeriode));
        return c ? c->Correction : NoteVide;
    }
    TCardinalDynArray ListeParEleve(Cardinal AEleve, TypeGenreTableHistorique AGenre) const { return ListeParGenreEtEleve(AGenre, AEleve); }
    TCardinalDynArray ListeParRessource(Cardinal ARessource, TypeGenreTableHistorique AGenre) const
    {
        return ListeParGenreEtRessource(AGenre, ARessource);
    }
};
