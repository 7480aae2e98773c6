#pragma once
// The mention levels, one per ECTS letter, and the default text, percentage
// and grade of each letter with which a base's levels are made.

#include "model/notation/TableOB_NiveauMention.decl.h"

class TXiNiveauMention : public TXiNiveauMention_Base
{
    CV_CLASSE(TXiNiveauMention, TXiNiveauMention_Base)

    using TXiNiveauMention_Base::TXiNiveauMention_Base;

    QString GetMention(TypeMention ANiveau) const;
    // NoteVide without level.
    TypeNote GetNoteEquivMin(TypeMention ANiveau) const;
    // Without the FX letter on the scale, F starts where FX would.
    Integer GetPourcentMin(TypeMention ANiveau, bool AAvecFX) const;

    static QString MentionParDefaut(TypeMention ANiveau);
    static Integer PourcentMinParDefaut(TypeMention ANiveau);
    // On the scale of 20 or of 30; D is one step of the precision above E.
    static TypeNote NoteEquivMinParDefaut(TypeMention ANiveau, bool ASur30, Integer AInvPrecision);
};
