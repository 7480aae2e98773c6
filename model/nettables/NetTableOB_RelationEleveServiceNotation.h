#pragma once
// A student's bonus before 13 was a 16-bit code.

#include "model/nettables/NetTableOB_RelationEleveServiceNotation.decl.h"

class TNetRelationEleveServiceNotationAvant13 : public TNetRelationEleveServiceNotationAvant13_Base
{
    CV_CLASSE(TNetRelationEleveServiceNotationAvant13, TNetRelationEleveServiceNotationAvant13_Base)

public:
    using TNetRelationEleveServiceNotationAvant13_Base::TNetRelationEleveServiceNotationAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationEleveServiceNotationAvant13& ANet,
                               TypeRelationEleveServiceNotation& AArticle, bool AModification) override;
};
