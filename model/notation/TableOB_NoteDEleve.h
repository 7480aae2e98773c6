#pragma once
// The students' grades: one per assessment and student.

#include "model/TableOB_Eleve.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/notation/TableOB_NoteDEleve.decl.h"

class TXiNoteDEleve : public TXiNoteDEleve_Base
{
    CV_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base)

    using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

    TCardinalDynArray ElevesDuDevoir(Cardinal ADevoir) const
    {
        return ProjectionChamp(this, ListeNotesDuDevoir(ADevoir), [](const TypeNoteDEleve& n) { return n.NumeroEleve; });
    }
    TCardinalDynArray DevoirsDeEleve(Cardinal AEleve) const
    {
        return ProjectionChamp(this, ListeNotesDeEleve(AEleve), [](const TypeNoteDEleve& n) { return n.NumeroDevoir; });
    }
    // NoteVide without grade.
    TypeNote GetNote(Cardinal ADevoir, Cardinal AEleve) const
    {
        const TypeNoteDEleve* note = Contenu(NumeroNote(ADevoir, AEleve));
        return note ? note->Note : NoteVide;
    }
};
