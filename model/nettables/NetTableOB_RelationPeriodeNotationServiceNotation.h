#pragma once
// The grading periods of services take their calendar from the period.
// Before 13.0.1.0 the roundings came in another order; before 13.0.0 the
// three coefficients were 16-bit codes.
#include "model/nettables/NetTableOB_RelationPeriodeNotationServiceNotation.decl.h"

class TNetRelationPeriodeNotationServiceNotation : public TNetRelationPeriodeNotationServiceNotation_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationServiceNotation, TNetRelationPeriodeNotationServiceNotation_Base)

public:
    using TNetRelationPeriodeNotationServiceNotation_Base::TNetRelationPeriodeNotationServiceNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationServiceNotation& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0 : public TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0, TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0_Base)

public:
    using TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0_Base::TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationServiceNotationAvant14_0_0_0& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0 : public TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0, TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0_Base)

public:
    using TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0_Base::TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationServiceNotationAvant13_0_1_0& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationPeriodeNotationServiceNotationAvant13_0_0 : public TNetRelationPeriodeNotationServiceNotationAvant13_0_0_Base
{
    CV_CLASSE(TNetRelationPeriodeNotationServiceNotationAvant13_0_0, TNetRelationPeriodeNotationServiceNotationAvant13_0_0_Base)

public:
    using TNetRelationPeriodeNotationServiceNotationAvant13_0_0_Base::TNetRelationPeriodeNotationServiceNotationAvant13_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationPeriodeNotationServiceNotationAvant13_0_0& ANet, TypeRelationPeriodeNotationServiceNotation& AArticle,
                               bool AModification) override;
};
