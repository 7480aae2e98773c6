#pragma once
// Delphi's string and conversion routines on QString, with the run-time's
// semantics: positions from 1, case mapping of ASCII letters only, compares
// by UTF-16 code units, and EConvertError with the run-time's French
// messages when a conversion fails.

#include "compat/rtl/Format.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QByteArrayView>
#include <QString>

#include <concepts>
#include <type_traits>

// Blanks are every character up to ' ' (controls included).
// UTF-8 decoded as it stands: a U+FEFF that opens the bytes is a character
// like any other (QString::fromUtf8 would drop it). Taking a byte-order mark
// off is the business of whoever detects encodings, never of decoding.
QString DepuisUtf8(QByteArrayView octets);

QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// Position (from 1) of `sousChaine` in `s` searching from `depart`; 0 when
// absent, when `sousChaine` is empty or when `depart` is outside 1..Length.
int Pos(const QString& sousChaine, const QString& s, int depart = 1);
// An index below 1 counts as 1 (the count is kept); past the end or a count
// below 1 gives an empty string; the count is clamped to what remains.
QString Copy(const QString& s, int index, int nombre);
// Nothing happens for an index outside 1..Length or a count below 1.
void Delete(QString& s, int index, int nombre);
// An index below 1 inserts at the start, past the end appends.
void Insert(const QString& source, QString& s, int index);
QString StringOfChar(QChar c, int nombre);

namespace cv_detail {
template <class T>
concept EntierNonBooleen = std::integral<T> && !std::same_as<T, bool>;
QString Hexadecimal(quint64 valeur, int chiffres);
} // namespace cv_detail

template <cv_detail::EntierNonBooleen T>
QString IntToStr(T valeur)
{
    if constexpr (std::is_signed_v<T>)
        return QString::number(qint64(valeur));
    else
        return QString::number(quint64(valeur));
}

// The value of one hexadecimal digit, either case; -1 for any other character.
int ChiffreHexa(QChar c);

// Upper-case hexadecimal with at least `chiffres` digits. Values of 32 bits
// or less show their 32-bit pattern (IntToHex(-1, 2) is "FFFFFFFF"), wider
// ones their 64 bits.
template <cv_detail::EntierNonBooleen T>
QString IntToHex(T valeur, int chiffres)
{
    if constexpr (sizeof(T) <= 4)
        return cv_detail::Hexadecimal(quint32(valeur), chiffres);
    else
        return cv_detail::Hexadecimal(quint64(valeur), chiffres);
}

// Integer texts as the run-time's Val reads them: leading spaces, a sign,
// decimal digits or hexadecimal after "$", "x" or "0x" (hexadecimal may use
// every bit: "$FFFFFFFF" is -1); nothing may follow, not even a blank. Out of
// range is a conversion error. The Try forms leave `valeur` unchanged on
// failure.
Integer StrToInt(const QString& s);
Integer StrToIntDef(const QString& s, Integer defaut);
bool TryStrToInt(const QString& s, Integer& valeur);
Int64 StrToInt64(const QString& s);
Int64 StrToInt64Def(const QString& s, Int64 defaut);
bool TryStrToInt64(const QString& s, Int64& valeur);

// "True"/"False" in any case, or any number (non-zero is true).
bool StrToBool(const QString& s);
bool TryStrToBool(const QString& s, bool& valeur);
// "-1"/"0", or "True"/"False" with `avecTextes`.
QString BoolToStr(bool valeur, bool avecTextes = false);

// General form, 15 significant digits, shortest text.
QString FloatToStr(double valeur);
QString FloatToStr(double valeur, const TFormatSettings& reglages);
// Blanks around, a sign, digits with the settings' decimal separator, an
// optional exponent; no thousands separator.
double StrToFloat(const QString& s);
double StrToFloat(const QString& s, const TFormatSettings& reglages);
bool TryStrToFloat(const QString& s, double& valeur);
bool TryStrToFloat(const QString& s, double& valeur, const TFormatSettings& reglages);

QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
// Difference of the first differing code units, else of the lengths.
int CompareStr(const QString& a, const QString& b);
int CompareText(const QString& a, const QString& b); // ASCII letters folded to upper case
bool SameText(const QString& a, const QString& b);

QString QuotedStr(const QString& s);
QString AnsiQuotedStr(const QString& s, QChar guillemet);

CV_ENUM(TReplaceFlag, rfReplaceAll, rfIgnoreCase)
using TReplaceFlags = TEnsemble<TReplaceFlag>;
inline constexpr TReplaceFlag rfReplaceAll = TReplaceFlag::rfReplaceAll;
inline constexpr TReplaceFlag rfIgnoreCase = TReplaceFlag::rfIgnoreCase;
// An empty pattern leaves the text as it is.
QString StringReplace(const QString& s, const QString& ancien, const QString& nouveau, TReplaceFlags options);

inline constexpr QChar PathDelim = u'/';
QString IncludeTrailingPathDelimiter(const QString& chemin);
QString ExcludeTrailingPathDelimiter(const QString& chemin);
QString ExtractFileName(const QString& nomFichier);
QString ExtractFilePath(const QString& nomFichier); // with the trailing delimiter
QString ExtractFileExt(const QString& nomFichier);  // with the dot
QString ChangeFileExt(const QString& nomFichier, const QString& extension);
