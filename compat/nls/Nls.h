#pragma once
// National-language services: what the system expects of the platform's
// locale functions (comparison with flags, string folding, linguistic
// casing, system error texts), done with ICU on the user's locale.
//
// The flag values are the platform's own, because callers keep comparison
// modes in settings and index descriptions.
//
// Failures are reported the platform's way: the function answers its
// failure value and the calling thread's last error (errno) tells why
// (EINVAL for flags that cannot be honoured, EILSEQ when ICU refuses a text).

#include "compat/rtl/Types.h"

#include <QString>

// ---------------------------------------------------------------------------
// The user's locale. French (France) unless the settings say otherwise.

inline constexpr const char* LocaleUtilisateurParDefaut = "fr_FR";

// An ICU locale name ("fr_FR", "en_US", "tr_TR"...). The collators of the
// previous locale are dropped; comparisons already running finish with them.
void DefinirLocaleUtilisateur(const QString& nomLocale);
QString LocaleUtilisateur();

// ---------------------------------------------------------------------------
// Locale comparison.

inline constexpr Cardinal NORM_IGNORECASE = 0x00000001;
inline constexpr Cardinal NORM_IGNORENONSPACE = 0x00000002;
inline constexpr Cardinal NORM_IGNORESYMBOLS = 0x00000004;
inline constexpr Cardinal SORT_DIGITSASNUMBERS = 0x00000008;
inline constexpr Cardinal LINGUISTIC_IGNORECASE = 0x00000010;
inline constexpr Cardinal LINGUISTIC_IGNOREDIACRITIC = 0x00000020;
inline constexpr Cardinal SORT_STRINGSORT = 0x00001000;
inline constexpr Cardinal NORM_IGNOREKANATYPE = 0x00010000;
inline constexpr Cardinal NORM_IGNOREWIDTH = 0x00020000;
inline constexpr Cardinal NORM_LINGUISTIC_CASING = 0x08000000;

inline constexpr Integer CSTR_LESS_THAN = 1;
inline constexpr Integer CSTR_EQUAL = 2;
inline constexpr Integer CSTR_GREATER_THAN = 3;

// Compares two whole texts under the user's locale: CSTR_LESS_THAN,
// CSTR_EQUAL or CSTR_GREATER_THAN, 0 on failure (unknown flags).
//
// Strength: tertiary by default; ignoring case compares at the secondary
// level, ignoring case and accents at the primary level, ignoring accents
// alone at the primary level with the case level kept.
// Without SORT_STRINGSORT (word sort) hyphens and apostrophes weigh only
// when the texts are otherwise equal, so that "coop" and "co-op" sort
// together; with it they weigh like any other punctuation.
// NORM_IGNORESYMBOLS makes spaces, punctuation and symbols ignorable.
Integer CompareStringLocale(const QString& a, const QString& b, Cardinal drapeaux);

// The collation key of a text under the collator CompareStringLocale uses
// for the same flags: two texts that it finds equal have the same key, so
// a hash of texts compared that way is computed on the key. False (errno
// EINVAL for refused flags, EILSEQ when ICU refuses the text) with an
// empty key.
bool CleCollationLocale(const QString& texte, Cardinal drapeaux, TBytes& cle);

// ---------------------------------------------------------------------------
// String folding.

inline constexpr Cardinal MAP_FOLDCZONE = 0x00000010;        // compatibility-zone characters to their standard forms
inline constexpr Cardinal MAP_PRECOMPOSED = 0x00000020;      // canonical composition
inline constexpr Cardinal MAP_COMPOSITE = 0x00000040;        // canonical decomposition
inline constexpr Cardinal MAP_FOLDDIGITS = 0x00000080;       // every decimal digit to 0-9
inline constexpr Cardinal MAP_EXPAND_LIGATURES = 0x00002000; // æ to ae, œ to oe, ß to ss, ﬁ to fi...

// Folds the source into `destination`. False (errno EINVAL) for no flag,
// an unknown flag, MAP_PRECOMPOSED with MAP_COMPOSITE, or
// MAP_EXPAND_LIGATURES with either of them; false (EINVAL) for an empty
// source, as the platform does.
bool FoldString(Cardinal drapeaux, const QString& source, QString& destination);

// ---------------------------------------------------------------------------
// Linguistic casing: one-to-one per character, so the length never changes
// (ß stays ß in upper case; the Turkish dotted and dotless i follow the
// locale when it is Turkish or Azeri).

inline constexpr Cardinal LCMAP_LOWERCASE = 0x00000100;
inline constexpr Cardinal LCMAP_UPPERCASE = 0x00000200;
inline constexpr Cardinal LCMAP_LINGUISTIC_CASING = 0x01000000;

// Exactly one of LCMAP_LOWERCASE and LCMAP_UPPERCASE, with or without
// LCMAP_LINGUISTIC_CASING; false (EINVAL) otherwise.
bool LCMapStringLocale(Cardinal drapeaux, const QString& source, QString& destination);

QString MajusculesLocale(const QString& texte);
QString MinusculesLocale(const QString& texte);
QChar MajusculeLocale(QChar c);

// ---------------------------------------------------------------------------
// System errors. The "last error" of the platform is errno here.

Cardinal DerniereErreurNls();
void DefinirDerniereErreurNls(Cardinal code);
// The system's text for an error code, without trailing line break or period.
QString MessageErreurSysteme(Cardinal code);

void InitialiserModule_compat_nls();
