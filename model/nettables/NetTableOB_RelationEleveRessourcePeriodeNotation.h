#pragma once
// A student's correction of an average: read, a value that is not a finite
// number (a special mark, a NaN, an infinity) becomes 0; written as it is.
// Before 13 it was a 16-bit code, read through the grade's conversion.

#include "model/nettables/NetTableOB_RelationEleveRessourcePeriodeNotation.decl.h"

TypeNote CorrectionLue(TypeNote ACorrection);

class TNetRelationEleveRessourcePeriodeNotation : public TNetRelationEleveRessourcePeriodeNotation_Base
{
    CV_CLASSE(TNetRelationEleveRessourcePeriodeNotation, TNetRelationEleveRessourcePeriodeNotation_Base)

public:
    using TNetRelationEleveRessourcePeriodeNotation_Base::TNetRelationEleveRessourcePeriodeNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationEleveRessourcePeriodeNotation& ANet,
                               TypeRelationEleveRessourcePeriodeNotation& AArticle, bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRelationEleveRessourcePeriodeNotation& AArticle,
                               TypeNetRelationEleveRessourcePeriodeNotation& ANet, bool AEcriture, Cardinal ANumeroArticle) override;
};

class TNetRelationEleveRessourcePeriodeNotationAvant14 : public TNetRelationEleveRessourcePeriodeNotationAvant14_Base
{
    CV_CLASSE(TNetRelationEleveRessourcePeriodeNotationAvant14, TNetRelationEleveRessourcePeriodeNotationAvant14_Base)

public:
    using TNetRelationEleveRessourcePeriodeNotationAvant14_Base::TNetRelationEleveRessourcePeriodeNotationAvant14_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationEleveRessourcePeriodeNotationAvant14& ANet,
                               TypeRelationEleveRessourcePeriodeNotation& AArticle, bool AModification) override;
};

class TNetRelationEleveRessourcePeriodeNotationAvant13 : public TNetRelationEleveRessourcePeriodeNotationAvant13_Base
{
    CV_CLASSE(TNetRelationEleveRessourcePeriodeNotationAvant13, TNetRelationEleveRessourcePeriodeNotationAvant13_Base)

public:
    using TNetRelationEleveRessourcePeriodeNotationAvant13_Base::TNetRelationEleveRessourcePeriodeNotationAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationEleveRessourcePeriodeNotationAvant13& ANet,
                               TypeRelationEleveRessourcePeriodeNotation& AArticle, bool AModification) override;
};
