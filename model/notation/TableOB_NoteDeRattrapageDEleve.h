#pragma once
// The retake grades: one per retake and student.

#include "model/notation/TableOB_NoteDeRattrapageDEleve.decl.h"

class TXiNoteDeRattrapageDEleve : public TXiNoteDeRattrapageDEleve_Base
{
    CV_CLASSE(TXiNoteDeRattrapageDEleve, TXiNoteDeRattrapageDEleve_Base)

    using TXiNoteDeRattrapageDEleve_Base::TXiNoteDeRattrapageDEleve_Base;
};
