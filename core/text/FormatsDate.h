#pragma once
// The short date format of the user interface, and the font style of a
// stored style code.

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

class TUtilitaireDate
{
public:
    TUtilitaireDate() = delete;

    // "dd" separator "mm", or "dd mmm"; with the year, the separator and
    // "yy" after digits, " yy" after the month's name. The separator is the
    // user's date separator.
    static QString GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
};

// The platform's font style: bold 1, italic 2, underline 4, strike-out 8.
CV_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TEnsemble<TFontStyle>;

// The stored code reads bit 0 italic, bit 1 bold, bit 2 underline; a code
// outside 1 to 7 gives no style.
TFontStyles StylePoliceDepuisCode(Integer ACode);
