#pragma once
// Assignments before 13.0.0.0: coefficient and scale as 16-bit codes; an
// optional assignment was a bonus one when its bonus flag was set.

#include "model/nettables/NetTableOB_Devoir.decl.h"

class TNetDevoirAvant13_0_0_0 : public TNetDevoirAvant13_0_0_0_Base
{
    CV_CLASSE(TNetDevoirAvant13_0_0_0, TNetDevoirAvant13_0_0_0_Base)

public:
    using TNetDevoirAvant13_0_0_0_Base::TNetDevoirAvant13_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDevoirAvant13_0_0_0& ANet, TypeDevoir& AArticle,
                               bool AModification) override;
};
