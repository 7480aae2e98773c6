#include "model/scolarite/TableOB_ProgrammeContenu.h"

Integer TXiProgrammeContenu::Rang(Cardinal ANumero) const
{
    const TypeProgrammeContenu* contenu = Contenu(ANumero);
    if (!contenu)
        return 1;
    Integer rang = 1;
    for (const Cardinal n : ListeParProgramme(contenu->NoProgramme))
        if (GetNoOrdre(n) < contenu->NoOrdre)
            ++rang;
    return rang;
}
