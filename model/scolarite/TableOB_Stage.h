#pragma once
// The internships: a student in a company over periods of dates, on a
// weekly timetable of half-days, followed by tutors and teachers.

#include "model/scolarite/TableOB_Stage.decl.h"

class TXiStage : public TXiStage_Base
{
    CV_CLASSE(TXiStage, TXiStage_Base)

    using TXiStage_Base::TXiStage_Base;

    // Cleared; the currency of hourly costs.
    void InitialiserEnregistrement(TypeStage& AStage) override;

    // The internship exists and has an interruption day.
    bool EstInterrompu(Cardinal ANumero) const;
    // The same internships student after student, the students in the
    // order of their names, each student's internships as given; absent
    // internships and internships of absent students are left out.
    TCardinalDynArray TrierParEleve(const TCardinalDynArray& AStages) const;
};
