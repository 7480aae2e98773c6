#pragma once
// The internship tutors: the people of a company who supervise interns.

#include "model/scolarite/TableOB_MaitreDeStage.decl.h"

class TXiMaitreDeStage : public TXiMaitreDeStage_Base
{
    CV_CLASSE(TXiMaitreDeStage, TXiMaitreDeStage_Base)

    using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;
};
