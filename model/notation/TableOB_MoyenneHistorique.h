#pragma once
// The averages stored for the historical years.

#include "model/ParametresOB_Notation.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_MoyenneHistorique.decl.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

class TXiMoyenneHistorique : public TXiMoyenneHistorique_Base
{
    CV_CLASSE(TXiMoyenneHistorique, TXiMoyenneHistorique_Base)

    using TXiMoyenneHistorique_Base::TXiMoyenneHistorique_Base;

    // NoteVide when none is stored.
    TypeNote GetMoyenne(Cardinal AAnnee, Cardinal AService, Cardinal APeriode, Cardinal ARelation) const
    {
        const TypeMoyenneHistorique* m = Contenu(ChercherMoyenne(AAnnee, AService, APeriode, ARelation));
        return m ? m->Moyenne : NoteVide;
    }
    // Through the student's first membership under the cohort that year
    // (the lowest-numbered among the cohort, its groups and options).
    TypeNote GetMoyenneEleve(Cardinal AAnnee, Cardinal AService, Cardinal APeriode, Cardinal AEleve,
                             TypeGenreTableHistorique AGenreEleve, Cardinal APromo, TypeGenreTableHistorique AGenrePromo) const
    {
        const Cardinal relation = Appartenances()->PremiereAppartenanceSousPromo(AAnnee, APromo, AGenrePromo, AEleve, AGenreEleve);
        return relation ? GetMoyenne(AAnnee, AService, APeriode, relation) : NoteVide;
    }
};
