#pragma once
// Percent-escaping of URLs in UTF-8, the form encoding in which a space is
// "+", and taking one query parameter out of a URL.

#include "compat/rtl/Types.h"

#include <QString>

namespace DrapeauxURL {
// The text is one segment of a path or a form value: "/", "?" and "#" are
// no structure, and only the unreserved characters (letters, digits,
// "-", ".", "_", "~") stay as they are, so that "+", "&" or "=" in a value
// come back as they went.
inline constexpr Cardinal SegmentSeulement = 0x2000;
// "%" is escaped too; without it a "%" stays, taken for an escape already made.
inline constexpr Cardinal EchapperPourcent = 0x1000;
} // namespace DrapeauxURL

// Without SegmentSeulement the text is a URL: what follows the first "?" or
// "#" (query and fragment) is left as it stands, and before it the
// characters that cannot travel in a URL (controls, space, non-ASCII as
// their UTF-8 bytes, and " < > \ ^ ` { | }) are escaped.
QString EchapperURL(const QString& ATexte, Cardinal ADrapeaux);
// Every "%" followed by two hexadecimal digits becomes its byte; the bytes
// are then read as UTF-8. A "%" without two digits stays as it is.
QString DesechapperURL(const QString& ATexte, Cardinal ADrapeaux);
QString DesechapperURLSimple(const QString& ATexte);
// Escaped as a segment with "%", then "%20" written "+".
QString EncoderValeurFormulaire(const QString& ATexte);
QString DecoderValeurFormulaire(const QString& ATexte);
// The value of the query parameter ANom ("?ANom=" or "&ANom=", case
// counts), which is taken out of AURL; empty, with AURL unchanged, when
// absent. ADecoder: the value goes through DecoderValeurFormulaire.
QString ExtraireParametreURL(const QString& ANom, QString& AURL, bool ADecoder);
