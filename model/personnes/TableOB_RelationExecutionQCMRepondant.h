#pragma once
// Respondents of questionnaire runs. The search by run and respondent takes
// the run first; the per-respondent readers take the respondent first.

#include "model/TableOB_Eleve.h"
#include "model/personnes/TableOB_ExecutionQCM.h"
#include "model/personnes/TableOB_RelationExecutionQCMRepondant.decl.h"

class TXiRelationExecutionQCMRepondant : public TXiRelationExecutionQCMRepondant_Base
{
    CV_CLASSE(TXiRelationExecutionQCMRepondant, TXiRelationExecutionQCMRepondant_Base)

    using TXiRelationExecutionQCMRepondant_Base::TXiRelationExecutionQCMRepondant_Base;

    // Ascending, without repeats.
    TCardinalDynArray RepondantsParEtats(Cardinal AExecution, const TypeEtatsExecutionQCMPourRepondant& AEtats) const;
    // EQR_EnCours without record.
    TypeEtatExecutionQCMPourRepondant GetEtat(Cardinal ARepondant, Cardinal AExecution) const;
    // -1 without record.
    Integer GetRessenti(Cardinal ARepondant, Cardinal AExecution) const;
    // In days; 0 without record.
    double DureeExecution(Cardinal ARepondant, Cardinal AExecution) const;
    TListeNoeudsXml GetQuestionsReponses(Cardinal ANumero) const;
    TListeNoeudsXml GetQuestionsReponsesDuRepondant(Cardinal ARepondant, Cardinal AExecution) const
    {
        return GetQuestionsReponses(ChercherParExecutionEtRepondant(AExecution, ARepondant));
    }
    bool ARepondu(Cardinal ARepondant, Cardinal AExecution) const
    {
        return GetQuestionsReponsesDuRepondant(ARepondant, AExecution).Length() > 0;
    }
};
