#pragma once
// Teaching progressions: an ordered list of contents, owned by a teacher or
// by a subject.

#include "model/scolarite/TableOB_Programme.decl.h"

class TXiProgramme : public TXiProgramme_Base
{
    CV_CLASSE(TXiProgramme, TXiProgramme_Base)

    using TXiProgramme_Base::TXiProgramme_Base;

    // By name.
    TCardinalDynArray ListeParCle(Cardinal ARessource, TypeGenreProgramme AGenre) const
    {
        return ListeParGenreEtRessource(AGenre, ARessource);
    }
    // The owner when the programme is a teacher's (a subject's); 0
    // otherwise.
    Cardinal GetProfesseur(Cardinal ANumero) const { return ProprietaireDuGenre(ANumero, TypeGenreProgramme::ProgrammeEnseignant); }
    Cardinal GetMatiere(Cardinal ANumero) const { return ProprietaireDuGenre(ANumero, TypeGenreProgramme::ProgrammeMatiere); }

private:
    Cardinal ProprietaireDuGenre(Cardinal ANumero, TypeGenreProgramme AGenre) const
    {
        const TypeProgramme* p = Contenu(ANumero);
        return p && p->GenreProgramme == AGenre ? p->NoRessource : 0;
    }
};
