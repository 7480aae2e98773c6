#pragma once
// The staff's form before 13.0.0: the fixed telephone was plain text; it
// becomes a number through the telephone's own setter (digits kept, the last
// twelve of a longer number) without calling code.

#include "model/nettables/NetTableOB_Personnel.decl.h"

class TNetPersonnelAvant13_0_0 : public TNetPersonnelAvant13_0_0_Base
{
    CV_CLASSE(TNetPersonnelAvant13_0_0, TNetPersonnelAvant13_0_0_Base)

public:
    using TNetPersonnelAvant13_0_0_Base::TNetPersonnelAvant13_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetPersonnelAvant13_0_0& ANet, TypePersonnel& AArticle,
                               bool AModification) override;
};
