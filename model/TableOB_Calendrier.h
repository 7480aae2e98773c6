#pragma once
// The calendars of the base, one of them the default that new classes
// receive and that may not be deleted.

#include "model/TableOB_Calendrier.decl.h"
#include "model/TableOB_CopieUtilisateur.h"

class TXiCalendrier : public TXiCalendrier_Base
{
    CV_CLASSE(TXiCalendrier, TXiCalendrier_Base)

    using TXiCalendrier_Base::TXiCalendrier_Base;

    bool EstModifiable(Cardinal) override { return true; }
    // The default calendar stays; any other may go (the generic deletion
    // still refuses a calendar that classes name).
    bool EstSupprimable(Cardinal ANumero) override { return ANumero != CalendrierParDefaut(); }
};
