#pragma once
// The coefficient of a kind of marks of a service before 13.0.0.0 was a
// 16-bit code.
#include "model/nettables/NetTableOB_RelationServiceNotationGenreNotation.decl.h"

class TNetRelationServiceNotationGenreNotationAvant13_0_0_0 : public TNetRelationServiceNotationGenreNotationAvant13_0_0_0_Base
{
    CV_CLASSE(TNetRelationServiceNotationGenreNotationAvant13_0_0_0, TNetRelationServiceNotationGenreNotationAvant13_0_0_0_Base)

public:
    using TNetRelationServiceNotationGenreNotationAvant13_0_0_0_Base::TNetRelationServiceNotationGenreNotationAvant13_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationServiceNotationGenreNotationAvant13_0_0_0& ANet, TypeRelationServiceNotationGenreNotation& AArticle,
                               bool AModification) override;
};
