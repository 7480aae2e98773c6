#pragma once
// The ECTS grade letters, their texts and the colours they are shown in.

#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

CV_ENUM(TypeMention, PasDeMention, MentionA, MentionB, MentionC, MentionD, MentionE, MentionFX, MentionF)

inline constexpr TypeMention PremiereMention = TypeMention::MentionA;
inline constexpr TypeMention DerniereMention = TypeMention::MentionF;

// No letter and the first letter have no letter before them.
TypeMention MentionPrecedente(TypeMention AMention);
// No letter and the last letter have no letter after them.
TypeMention MentionSuivante(TypeMention AMention);
// Empty for a byte outside the enumeration.
QString MentionEnTexte(TypeMention AMention);
// Exact comparison: "fx" is no letter.
TypeMention TexteEnMention(const QString& ATexte);
// As a colour value 0x00BBGGRR; grey for no letter and outside.
Cardinal CouleurMention(TypeMention AMention);
