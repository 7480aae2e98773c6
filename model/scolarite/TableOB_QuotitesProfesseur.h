#pragma once
// Each teacher's teaching quota for each week of the year, and the quotas
// a new teacher starts from.

#include "model/scolarite/TableOB_QuotitesProfesseur.decl.h"

class TXiQuotitesProfesseur : public TXiQuotitesProfesseur_Base
{
    CV_CLASSE(TXiQuotitesProfesseur, TXiQuotitesProfesseur_Base)

    using TXiQuotitesProfesseur_Base::TXiQuotitesProfesseur_Base;

    // The record cleared, then the quota spread evenly (remainder dropped)
    // over the weeks: outside apprentice-training mode the teacher's
    // service quota over the quota weeks of the year; in that mode the
    // quota of the teacher's status (the default status for teacher 0 or an
    // absent one, or a teacher whose status is absent) over the status's
    // weeks. A year without weeks gives 0 everywhere.
    void InitialiserQuotites(Cardinal AProfesseur, TypeQuotitesProfesseur& AQuotites) const;
};
