#pragma once
// Grades before 13 were 16-bit codes, read through the grade's own
// conversion of those codes.

#include "model/nettables/NetTableOB_NoteDEleve.decl.h"

class TNetNoteDEleveAvant13 : public TNetNoteDEleveAvant13_Base
{
    CV_CLASSE(TNetNoteDEleveAvant13, TNetNoteDEleveAvant13_Base)

public:
    using TNetNoteDEleveAvant13_Base::TNetNoteDEleveAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetNoteDEleveAvant13& ANet, TypeNoteDEleve& AArticle,
                               bool AModification) override;
};
