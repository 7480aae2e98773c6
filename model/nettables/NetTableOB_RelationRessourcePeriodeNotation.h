#pragma once
// The grading periods of resources take their calendar from the period.
// Before 13.0.1.0 the rounding came in another order; before 13.0.0.0 the
// coefficient was a 16-bit code.
#include "model/nettables/NetTableOB_RelationRessourcePeriodeNotation.decl.h"

class TNetRelationRessourcePeriodeNotation : public TNetRelationRessourcePeriodeNotation_Base
{
    CV_CLASSE(TNetRelationRessourcePeriodeNotation, TNetRelationRessourcePeriodeNotation_Base)

public:
    using TNetRelationRessourcePeriodeNotation_Base::TNetRelationRessourcePeriodeNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationRessourcePeriodeNotation& ANet, TypeRelationRessourcePeriodeNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationRessourcePeriodeNotationAvant14_0_0 : public TNetRelationRessourcePeriodeNotationAvant14_0_0_Base
{
    CV_CLASSE(TNetRelationRessourcePeriodeNotationAvant14_0_0, TNetRelationRessourcePeriodeNotationAvant14_0_0_Base)

public:
    using TNetRelationRessourcePeriodeNotationAvant14_0_0_Base::TNetRelationRessourcePeriodeNotationAvant14_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationRessourcePeriodeNotationAvant14_0_0& ANet, TypeRelationRessourcePeriodeNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationRessourcePeriodeNotationAvant13_0_1_0 : public TNetRelationRessourcePeriodeNotationAvant13_0_1_0_Base
{
    CV_CLASSE(TNetRelationRessourcePeriodeNotationAvant13_0_1_0, TNetRelationRessourcePeriodeNotationAvant13_0_1_0_Base)

public:
    using TNetRelationRessourcePeriodeNotationAvant13_0_1_0_Base::TNetRelationRessourcePeriodeNotationAvant13_0_1_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationRessourcePeriodeNotationAvant13_0_1_0& ANet, TypeRelationRessourcePeriodeNotation& AArticle,
                               bool AModification) override;
};

class TNetRelationRessourcePeriodeNotationAvant13_0_0_0 : public TNetRelationRessourcePeriodeNotationAvant13_0_0_0_Base
{
    CV_CLASSE(TNetRelationRessourcePeriodeNotationAvant13_0_0_0, TNetRelationRessourcePeriodeNotationAvant13_0_0_0_Base)

public:
    using TNetRelationRessourcePeriodeNotationAvant13_0_0_0_Base::TNetRelationRessourcePeriodeNotationAvant13_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationRessourcePeriodeNotationAvant13_0_0_0& ANet, TypeRelationRessourcePeriodeNotation& AArticle,
                               bool AModification) override;
};
