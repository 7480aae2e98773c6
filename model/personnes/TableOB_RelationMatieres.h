#pragma once
// Incompatible subjects. A subject incompatible with itself counts only
// when it has no daily maximum of hours (the per-day question).

#include "model/TableOB_Matiere.h"
#include "model/personnes/TableOB_RelationMatieres.decl.h"

class TXiRelationMatieres : public TXiRelationMatieres_Base
{
    CV_CLASSE(TXiRelationMatieres, TXiRelationMatieres_Base)

    using TXiRelationMatieres_Base::TXiRelationMatieres_Base;

    // The subjects incompatible with AMatiere, ascending; the subject itself
    // is left out when AParJour and it has a daily maximum.
    TCardinalDynArray ListeMatieresLiees(Cardinal AMatiere, bool AParJour) const;
    bool ExisteRelation(Cardinal AMatiere1, Cardinal AMatiere2) const;
};
