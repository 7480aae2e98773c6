#pragma once
// A grading period of a calendar is owned by the calendar's owner; one
// without calendar by the user its record names (0 when absent). Written,
// the period's own owner travels.

#include "model/nettables/NetTableOB_PeriodeNotation.decl.h"

class TNetPeriodeNotation : public TNetPeriodeNotation_Base
{
    CV_CLASSE(TNetPeriodeNotation, TNetPeriodeNotation_Base)

public:
    using TNetPeriodeNotation_Base::TNetPeriodeNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetPeriodeNotation& ANet, TypePeriodeNotation& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& ANet,
                               bool AEcriture, Cardinal ANumeroArticle) override;
};
