#pragma once
// The contents of a programme, ranked from 1 by NoOrdre.

#include "model/scolarite/TableOB_ProgrammeContenu.decl.h"
#include "model/scolarite/TableOB_Programme.h"

class TXiProgrammeContenu : public TXiProgrammeContenu_Base
{
    CV_CLASSE(TXiProgrammeContenu, TXiProgrammeContenu_Base)

    using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;

    // The owner of the content's programme; 0 when either is absent.
    Cardinal GetNoRessourceDuProgramme(Cardinal ANumero) const { return Programmes()->GetNoRessource(GetNoProgramme(ANumero)); }
    // 1 plus the contents of its programme of a lower order; 1 for a
    // number that designates no content.
    Integer Rang(Cardinal ANumero) const;
};
