#pragma once
// A teacher's hourly cost for one cohort, when it differs from the
// teacher's own.

#include "model/scolarite/TableOB_RelationCoutProfesseur.decl.h"

class TXiRelationCoutProfesseur : public TXiRelationCoutProfesseur_Base
{
    CV_CLASSE(TXiRelationCoutProfesseur, TXiRelationCoutProfesseur_Base)

    using TXiRelationCoutProfesseur_Base::TXiRelationCoutProfesseur_Base;
};
