#pragma once
// The grading calendars: named sets of grading periods.

#include "model/TableOB_CopieUtilisateur.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_CalendrierNotation.decl.h"

class TXiCalendrierNotation : public TXiCalendrierNotation_Base
{
    CV_CLASSE(TXiCalendrierNotation, TXiCalendrierNotation_Base)

    using TXiCalendrierNotation_Base::TXiCalendrierNotation_Base;

    QString GetLibelles(const TCardinalDynArray& ANumeros) const { return JoindreLibelles(this, ANumeros); }
};
