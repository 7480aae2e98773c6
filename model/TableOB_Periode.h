#pragma once
// The named week ranges of each calendar.

#include "model/TableOB_Calendrier.h"
#include "model/TableOB_Periode.decl.h"

class TXiPeriode : public TXiPeriode_Base
{
    CV_CLASSE(TXiPeriode, TXiPeriode_Base)

    using TXiPeriode_Base::TXiPeriode_Base;

    // Empty for an absent period; with the calendar, "<calendar> > <period>"
    // when the period has a calendar.
    QString GetLibelle(Cardinal ANumero, bool AAvecCalendrier) const;
    // Only while no other table refers to it.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
