#pragma once
// The resources that stand for a teacher's diplomas.

#include "model/scolarite/TableOB_RelationProfesseurDiplome.decl.h"

class TXiRelationProfesseurDiplome : public TXiRelationProfesseurDiplome_Base
{
    CV_CLASSE(TXiRelationProfesseurDiplome, TXiRelationProfesseurDiplome_Base)

    using TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base;

    // By diploma number: those whose resource exists and is of that kind.
    TCardinalDynArray DiplomesDuProfesseurDuGenre(Cardinal AProfesseur, TypeGenreRessource AGenre) const;
};
