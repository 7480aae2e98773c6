#pragma once
// Survey questionnaires; a new one is answered on the default scale.

#include "model/personnes/TableOB_EchelleSondage.h"
#include "model/personnes/TableOB_QuestionnaireSondage.decl.h"

class TXiQuestionnaireSondage : public TXiQuestionnaireSondage_Base
{
    CV_CLASSE(TXiQuestionnaireSondage, TXiQuestionnaireSondage_Base)

    using TXiQuestionnaireSondage_Base::TXiQuestionnaireSondage_Base;

    void InitialiserEnregistrement(TypeQuestionnaireSondage& AEnregistrement) override
    {
        TXiQuestionnaireSondage_Base::InitialiserEnregistrement(AEnregistrement);
        AEnregistrement.NumeroEchelleSondage = Echelles() ? Echelles()->EchelleParDefaut() : 0;
    }
};
