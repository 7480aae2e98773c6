#pragma once
// A course model before 14.0.0 said whether its access was limited to its
// owner's profile: that is protection by the owner's group, otherwise a
// personalised list.

#include "model/nettables/NetTableOB_ModeleCours.decl.h"

class TNetModeleCoursAvant14_0_0 : public TNetModeleCoursAvant14_0_0_Base
{
    CV_CLASSE(TNetModeleCoursAvant14_0_0, TNetModeleCoursAvant14_0_0_Base)

public:
    using TNetModeleCoursAvant14_0_0_Base::TNetModeleCoursAvant14_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetModeleCoursAvant14_0_0& ANet, TypeModeleCours& AArticle,
                               bool AModification) override;
};
