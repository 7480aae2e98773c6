#pragma once
// Formatting of a value with an edit mask, as the edit controls' masks are
// written: "mask;keep-literals;blank".
//
// Mask characters: "L", "A", "C", "0" (required) and "l", "a", "c", "9",
// "#" (optional) take one character of the value; "!" aligns the value on
// the right (missing characters fall at the start); ">" and "<" only change
// case while editing; "\" makes the next character a literal; every other
// character is a literal. The mask part ends at the first unescaped ";".

#include <QChar>
#include <QString>

// Whether the value of the mask carries the literals (second field, "1" by
// default; "0" says that it does not).
bool MaskGetMaskSave(const QString& AMasque);

// The blank character of the mask (third field, "_" by default): the one an
// edit control shows in an empty position.
QChar MaskGetMaskBlank(const QString& AMasque);

// AValeur with the mask's literals put in. Positions the value does not fill
// are spaces, like the edit controls' formatting routine; characters beyond
// the mask's positions are kept. A value that already carries its literals
// (masks that keep them) is returned unchanged.
QString FormatMaskText(const QString& AMasque, const QString& AValeur);
