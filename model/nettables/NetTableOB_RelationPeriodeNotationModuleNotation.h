#pragma once
// The grading periods of modules take their calendar from the period.
// Before 14.0.0.0 the coefficient was the module's (1.0 without module);
// before 13.0.1.0 the roundings came in another order.
#include "model/nettables/NetTableOB_RelationPeriodeNotationModuleNotation.decl.h"

class TNetRelationPeriodeNotationModuleNotation : public TNetRelationPeriodeNotationModuleNotation_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationModuleNotation, TNetRelationPeriodeNotationModuleNotation_Base)

public:
    using TNetRelationPeriodeNotationModuleNotation_Base::TNetRelationPeriodeNotationModuleNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationModuleNotation& ANet, TypeRelationPeriodeNotationModuleNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0 : public TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0, TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0_Base)

public:
    using TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0_Base::TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationModuleNotationAvant14_0_0_0& ANet, TypeRelationPeriodeNotationModuleNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0 : public TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0, TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0_Base)

public:
    using TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0_Base::TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationModuleNotationAvant13_0_1_0& ANet, TypeRelationPeriodeNotationModuleNotation& AArticle,
                               bool AModification) override;
};
