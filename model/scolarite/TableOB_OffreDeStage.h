#pragma once
// The internship offers posted for companies by a tutor, a user or another
// author. A new offer lasts 70 and has one place.

#include "model/scolarite/TableOB_OffreDeStage.decl.h"

class TXiOffreDeStage : public TXiOffreDeStage_Base
{
    CV_CLASSE(TXiOffreDeStage, TXiOffreDeStage_Base)

    using TXiOffreDeStage_Base::TXiOffreDeStage_Base;

    TCardinalDynArray ListeParAuteur(Cardinal AAuteur, TypeTableReference ATable) const { return ListeParTableEtAuteur(ATable, AAuteur); }
};
