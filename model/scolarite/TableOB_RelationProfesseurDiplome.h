#pragma once

#include "model/scolarite/TableOB_RelationProfesseurDiplome.decl.h"

class TXiRelationProfesseurDiplome : public TXiRelationProfesseurDiplome_Base
{
    CV_CLASSE(TXiRelationProfesseurDiplome, TXiRelationProfesseurDiplome_Base)

    using TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base;
};
