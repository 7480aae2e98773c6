#pragma once
// The grade: a double that is either a finite number or one of nine quiet
// NaN patterns (the empty grade, the hidden grade and seven annotations).
// The patterns are stored with the grades, bit for bit, so they are a file
// format: never produce another NaN or an infinity as a grade.

#include "compat/rtl/Types.h"

#include <bit>

using TypeNote = double;
// The 16-bit grade of older bases: sign in bit 15, integer part in bits
// 8 to 14, hundredths in the low byte; a few negative words are special.
using TypeNoteV1 = Word;

namespace BitsNote {
inline constexpr quint64 Vide = 0xFFF8000000000000ULL;
inline constexpr quint64 Cachee = 0xFFF8000000000001ULL;
inline constexpr quint64 NonRendu = 0xFFF8000000000010ULL;
inline constexpr quint64 Absent = 0xFFF8000000000011ULL;
inline constexpr quint64 Inapte = 0xFFF8000000000012ULL;
inline constexpr quint64 Dispense = 0xFFF8000000000013ULL;
inline constexpr quint64 NonNote = 0xFFF8000000000014ULL;
inline constexpr quint64 NonRenduZero = 0x7FF8000000000010ULL;
inline constexpr quint64 AbsentZero = 0x7FF8000000000011ULL;

// The bases of the two families of annotations; only the low four bits
// tell the annotations of one family apart.
inline constexpr quint64 BaseAnnotation = 0xFFF8000000000010ULL;
inline constexpr quint64 BaseAnnotationZero = 0x7FF8000000000010ULL;
inline constexpr quint64 MasqueAnnotation = ~quint64(0xF);
} // namespace BitsNote

inline constexpr TypeNote NoteVide = std::bit_cast<double>(BitsNote::Vide);
inline constexpr TypeNote NoteCachee = std::bit_cast<double>(BitsNote::Cachee);
inline constexpr TypeNote NoteNonRendu = std::bit_cast<double>(BitsNote::NonRendu);
inline constexpr TypeNote NoteAbsent = std::bit_cast<double>(BitsNote::Absent);
inline constexpr TypeNote NoteInapte = std::bit_cast<double>(BitsNote::Inapte);
inline constexpr TypeNote NoteDispense = std::bit_cast<double>(BitsNote::Dispense);
inline constexpr TypeNote NoteNonNote = std::bit_cast<double>(BitsNote::NonNote);
inline constexpr TypeNote NoteNonRenduZero = std::bit_cast<double>(BitsNote::NonRenduZero);
inline constexpr TypeNote NoteAbsentZero = std::bit_cast<double>(BitsNote::AbsentZero);

inline constexpr quint64 BitsDeNote(TypeNote ANote) { return std::bit_cast<quint64>(ANote); }

// Classification looks at the bits only: a comparison of NaNs as doubles
// would tell nothing, and the x87/SSE rules must not decide what is stored.
inline constexpr bool NoteEstUneValeur(TypeNote ANote)
{
    return (BitsDeNote(ANote) & 0x7FF0000000000000ULL) != 0x7FF0000000000000ULL;
}
inline constexpr bool NoteEstUneAnnotation(TypeNote ANote)
{
    const quint64 base = BitsDeNote(ANote) & BitsNote::MasqueAnnotation;
    return base == BitsNote::BaseAnnotation || base == BitsNote::BaseAnnotationZero;
}
inline constexpr bool NoteEstValeurOuAnnotation(TypeNote ANote)
{
    return NoteEstUneValeur(ANote) || NoteEstUneAnnotation(ANote);
}
// The annotations counted as a zero become 0.0; anything else is unchanged.
inline constexpr TypeNote NoteOuZero(TypeNote ANote)
{
    return (BitsDeNote(ANote) & BitsNote::MasqueAnnotation) == BitsNote::BaseAnnotationZero ? 0.0 : ANote;
}

// Equality in the total order of doubles: a special value equals only itself.
bool NotesEgales(TypeNote A, TypeNote B);
// A finite grade divided or multiplied; a special value passes through. A
// finite grade whose result is not finite (division by zero, overflow)
// gives NoteVide, so that only finite numbers and the nine patterns are
// ever stored.
TypeNote DiviserNote(TypeNote ANote, double ADiviseur);
TypeNote MultiplierNote(TypeNote ANote, double AFacteur);
// AResultat: -1, 0 or 1 in the total order of doubles, after NoteOuZero
// on both; answers AResultat != 0.
bool ComparerNotes(TypeNote A, TypeNote B, Integer& AResultat);
// Whether B > A when both are finite numbers; otherwise ADefaut.
bool NoteSuperieureOuDefaut(TypeNote A, TypeNote B, bool ADefaut);
TypeNote NoteV1EnNote(TypeNoteV1 ANote);
