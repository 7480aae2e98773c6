#pragma once
// Reasons of absences and lateness, with the reason proposed by default for
// each use and the reasons each use offers.

#include "model/TableOB_LettreType.h"
#include "model/TableOB_MotifAbsence.decl.h"
#include "model/TableOB_SMSType.h"

class TXiMotifAbsence : public TXiMotifAbsence_Base
{
    CV_CLASSE(TXiMotifAbsence, TXiMotifAbsence_Base)

    using TXiMotifAbsence_Base::TXiMotifAbsence_Base;

    // The reasons offered, by name.
    TCardinalDynArray ListeMotifsActifsAbsence() const { return ListeParActifAbsence(true); }
    TCardinalDynArray ListeMotifsActifsRetard() const { return ListeParActifRetard(true); }
};
