#pragma once
// Grading modules before 13 kept their coefficient and ECTS threshold as
// 16-bit codes and their ECTS points as a whole number.

#include "model/nettables/NetTableOB_ModuleNotation.decl.h"

class TNetModuleNotationAvant13 : public TNetModuleNotationAvant13_Base
{
    CV_CLASSE(TNetModuleNotationAvant13, TNetModuleNotationAvant13_Base)

public:
    using TNetModuleNotationAvant13_Base::TNetModuleNotationAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetModuleNotationAvant13& ANet, TypeModuleNotation& AArticle,
                               bool AModification) override;
};
