#pragma once
// Homework entries of programmes.

#include "model/personnes/TableOB_ProgrammeTAF.decl.h"
#include "model/personnes/TableOB_QCM.h"
#include "model/scolarite/TableOB_Programme.h"

class TXiProgrammeTAF : public TXiProgrammeTAF_Base
{
    CV_CLASSE(TXiProgrammeTAF, TXiProgrammeTAF_Base)

    using TXiProgrammeTAF_Base::TXiProgrammeTAF_Base;

    // The questionnaire of a questionnaire entry only: 0 for free work that
    // still holds a number.
    Cardinal GetNumeroQCM(Cardinal ANumero) const
    {
        const TypeProgrammeTAF* p = Contenu(ANumero);
        return p && p->GenreProgrTAF == TypeGenreProgrTAF::GP_QCM ? p->NumeroQCM : 0;
    }
    // The owner of the entry's programme (its teacher); 0 when the entry or
    // its programme is absent.
    Cardinal GetNoRessourceDuProgramme(Cardinal ANumero) const { return Programmes()->GetNoRessource(GetNoProgramme(ANumero)); }
};
