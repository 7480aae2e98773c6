#pragma once
// The historical resource of a grading service by its kind. The 2017.0.2
// form's ECTS points of sub-services go to the sub-service converter of the
// read, under the relation's ident; without that converter they are dropped.

#include "model/nettables/ConvertisseursHistoriqueNet.h"
#include "model/nettables/NetTableOB_RelationHistoriqueRessourceServiceNotation.decl.h"

class TNetRelationHistoriqueRessourceServiceNotation : public TNetRelationHistoriqueRessourceServiceNotation_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourceServiceNotation, TNetRelationHistoriqueRessourceServiceNotation_Base)

public:
    using TNetRelationHistoriqueRessourceServiceNotation_Base::TNetRelationHistoriqueRessourceServiceNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourceServiceNotation& ANet,
                               TypeRelationHistoriqueRessourceServiceNotation& AArticle, bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRelationHistoriqueRessourceServiceNotation& AArticle,
                               TypeNetRelationHistoriqueRessourceServiceNotation& ANet, bool AEcriture, Cardinal ANumeroArticle) override;
};

class TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3 : public TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3, TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3_Base)

public:
    using TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3_Base::TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3& ANet,
                               TypeRelationHistoriqueRessourceServiceNotation& AArticle, bool AModification) override;
};

class TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2 : public TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2, TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2_Base)

public:
    using TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2_Base::TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2& ANet,
                               TypeRelationHistoriqueRessourceServiceNotation& AArticle, bool AModification) override;
};
