#include "model/notes/Type_Note.h"

#include "core/object/Instanciateurs.h"

bool NotesEgales(TypeNote A, TypeNote B)
{
    return DoublesEgaux(A, B);
}

namespace {
TypeNote ResultatFini(TypeNote AResultat)
{
    return NoteEstUneValeur(AResultat) ? AResultat : NoteVide;
}
} // namespace

TypeNote DiviserNote(TypeNote ANote, double ADiviseur)
{
    if (!NoteEstUneValeur(ANote))
        return ANote;
    return ResultatFini(ANote / ADiviseur);
}

TypeNote MultiplierNote(TypeNote ANote, double AFacteur)
{
    if (!NoteEstUneValeur(ANote))
        return ANote;
    return ResultatFini(ANote * AFacteur);
}

bool ComparerNotes(TypeNote A, TypeNote B, Integer& AResultat)
{
    AResultat = ComparerDoublesTotal(NoteOuZero(A), NoteOuZero(B));
    return AResultat != 0;
}

bool NoteSuperieureOuDefaut(TypeNote A, TypeNote B, bool ADefaut)
{
    if (NoteEstUneValeur(A) && NoteEstUneValeur(B))
        return B > A;
    return ADefaut;
}

TypeNote NoteV1EnNote(TypeNoteV1 ANote)
{
    switch (qint16(ANote)) {
    case -19:
        return NoteNonRenduZero;
    case -18:
        return NoteAbsentZero;
    case -7:
        return NoteNonRendu;
    case -6:
        return NoteInapte;
    case -5:
        return NoteNonNote;
    case -4:
        return NoteDispense;
    case -3:
        return NoteAbsent;
    case -2:
    case -1:
        return NoteVide;
    default:
        break;
    }
    const Integer haut = ANote >> 8;
    const Integer bas = ANote & 0xFF;
    if (bas >= 100)
        return NoteVide;
    Integer v = (haut & 0x7F) * 100 + bas;
    if (haut & 0x80)
        v = -v;
    return v / 100.0;
}
