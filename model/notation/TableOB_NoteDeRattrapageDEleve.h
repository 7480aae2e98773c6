#pragma once
// The retake grades: one per retake and student.

#include "model/TableOB_Eleve.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_DevoirDeRattrapage.h"
#include "model/notation/TableOB_NoteDeRattrapageDEleve.decl.h"

class TXiNoteDeRattrapageDEleve : public TXiNoteDeRattrapageDEleve_Base
{
    CV_CLASSE(TXiNoteDeRattrapageDEleve, TXiNoteDeRattrapageDEleve_Base)

    using TXiNoteDeRattrapageDEleve_Base::TXiNoteDeRattrapageDEleve_Base;

    TCardinalDynArray ElevesDuDevoir(Cardinal ARattrapage) const
    {
        return ProjectionChamp(this, ListeNotesDuDevoir(ARattrapage),
                               [](const TypeNoteDeRattrapageDEleve& n) { return n.NumeroEleve; });
    }
    TCardinalDynArray DevoirsDeEleve(Cardinal AEleve) const
    {
        return ProjectionChamp(this, ListeNotesDeEleve(AEleve),
                               [](const TypeNoteDeRattrapageDEleve& n) { return n.NumeroDevoirDeRattrapage; });
    }
    // NoteVide without retake grade.
    TypeNote GetNote(Cardinal ARattrapage, Cardinal AEleve) const
    {
        const TypeNoteDeRattrapageDEleve* note = Contenu(NumeroNote(ARattrapage, AEleve));
        return note ? note->Note : NoteVide;
    }
    // The retake grade of the student on the retake of the assessment.
    TypeNote GetNoteDuDevoirInitial(Cardinal ADevoir, Cardinal AEleve) const
    {
        return GetNote(DevoirsDeRattrapage()->NumeroDuDevoirInitial(ADevoir), AEleve);
    }
};
