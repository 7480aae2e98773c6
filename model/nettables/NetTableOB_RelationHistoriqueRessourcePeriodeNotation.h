#pragma once
// The historical resource of a period by its kind; its calendar is the
// period's, whatever the record says. Before 13.0.1.0 the seven roundings
// came in another order and are read by name; a value above 6 leaves the
// article's rounding as it was. Before 13 the coefficient was a 16-bit code.

#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePeriodeNotation.decl.h"

#include "model/nettables/ConversionsNotationNet.h"

class TNetRelationHistoriqueRessourcePeriodeNotation : public TNetRelationHistoriqueRessourcePeriodeNotation_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourcePeriodeNotation, TNetRelationHistoriqueRessourcePeriodeNotation_Base)

public:
    using TNetRelationHistoriqueRessourcePeriodeNotation_Base::TNetRelationHistoriqueRessourcePeriodeNotation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourcePeriodeNotation& ANet,
                               TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRelationHistoriqueRessourcePeriodeNotation& AArticle,
                               TypeNetRelationHistoriqueRessourcePeriodeNotation& ANet, bool AEcriture, Cardinal ANumeroArticle) override;
};

class TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0 : public TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0, TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0_Base)

public:
    using TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0_Base::TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0& ANet,
                               TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool AModification) override;
};

class TNetRelationHistoriqueRessourcePeriodeNotationAvant13 : public TNetRelationHistoriqueRessourcePeriodeNotationAvant13_Base
{
    CV_CLASSE(TNetRelationHistoriqueRessourcePeriodeNotationAvant13, TNetRelationHistoriqueRessourcePeriodeNotationAvant13_Base)

public:
    using TNetRelationHistoriqueRessourcePeriodeNotationAvant13_Base::TNetRelationHistoriqueRessourcePeriodeNotationAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRelationHistoriqueRessourcePeriodeNotationAvant13& ANet,
                               TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool AModification) override;
};
