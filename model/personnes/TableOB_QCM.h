#pragma once
// Multiple-choice questionnaires. A new questionnaire is private, dated
// now, corrected at the end, without options, time limit or solutions.

#include "model/TableCP_FichierExterne.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ressource.h"
#include "model/personnes/TableOB_QCM.decl.h"
#include "model/personnes/Type_QCM.h"
#include "model/personnes/Type_XMLCompresse.h"

class TXiQCM : public TXiQCM_Base
{
    CV_CLASSE(TXiQCM, TXiQCM_Base)

    using TXiQCM_Base::TXiQCM_Base;

    void InitialiserEnregistrement(TypeQCM& AEnregistrement) override;

    // "solutions/question" in the solutions document; none when absent.
    TListeNoeudsXml GetQuestionsSolutions(Cardinal ANumero) const;
    TCardinalDynArray ListeParDiffusion(TypeDiffusionQCM ADiffusion) const;
    // Library questionnaires whose solutions hold at least one question.
    TCardinalDynArray ListeBibliothequeAvecQuestions() const;
};
